#include "engine/assets/AssetFolder.h"
#include "engine/assets/Font.h"
#include "engine/assets/Localization.h"
#include "engine/graphics/text/Utf8.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/LanguageType.h"
#include "game/content/checks/ContentChecks.h"

#include <set>

namespace {

using Place = const ContentPlace&;
using Check = std::function<void(Place, std::string_view field, const std::string& value)>;

/// Hands every address and every text key of the catalogues to a check.
struct ReferenceWalk {
    Check address = [](auto&&...) {};
    Check textKey = [](auto&&...) {};

    void Walk(const Content& content, ContentReport& report) const {
        for (std::size_t id = 0; id < content.timeLines.timeLines.size(); ++id) {
            const ContentPlace file = report.In(DataFiles::TimeLine(id));
            textKey(file, "localizationKey", content.timeLines.timeLines[id].localizationKey);
            address(file, "uiSpriteLink", content.timeLines.timeLines[id].uiSpriteLink);
            Each(file, "stages", content.timeLines.timeLines[id].stages);
            Each(report.In(DataFiles::Units(id)), "", content.characters.Authored().at(id));
        }
        Each(report.In(DataFiles::Skills), "skills", content.skills.skills);
        Each(report.In(DataFiles::Cards), "cardsData", content.cards.cardsData);
        Each(report.In(DataFiles::DailyRewards), "dayRewards", content.dailyRewards.dayRewards);
        Visit(report.In(DataFiles::DailyRewards).Field("everyDayReward"), content.dailyRewards.everyDayReward);
        Each(report.In(DataFiles::Tutorial), "tutorialDatas", content.tutorial.tutorialDatas);
        for (const auto& [name, list] : content.sounds.Lists())
            Each(report.In(DataFiles::Sounds), name, *list);
        Each(report.In(DataFiles::Links), "levelsLinks", content.links.levelsLinks);
        Each(report.In(DataFiles::Links), "effectsData", content.links.effectsData);
    }

    template <class Item>
    void Each(Place place, std::string_view name, const std::vector<Item>& list) const {
        place.Each(name, list, [this](Place at, const Item& item, int) { Visit(at, item); });
    }

    void Visit(Place place, const Character& unit) const {
        textKey(place, "keyNameLocalization", unit.keyNameLocalization);
        address(place, "uiSpriteReference", unit.uiSpriteReference);
        address(place, "viewPrefabReference", unit.viewPrefabReference);
        if (!unit.bulletPrefabReference.empty())
            address(place, "bulletPrefabReference", unit.bulletPrefabReference);
    }

    void Visit(Place place, const LevelStage& stage) const {
        textKey(place, "localizationKey", stage.localizationKey);
        address(place, "levelBackgroundPrefabLink", stage.levelBackgroundPrefabLink);
        address(place, "levelBaseBuildingPrefabLink", stage.levelBaseBuildingPrefabLink);
        address(place, "stageUiSpriteLink", stage.stageUiSpriteLink);
        Each(place, "dailyQuests", stage.dailyQuests);
    }

    void Visit(Place place, const QuestData& quest) const {
        textKey(place, "descriptionLocalizationKey", quest.descriptionLocalizationKey);
    }

    void Visit(Place place, const Skill& skill) const {
        textKey(place, "localizationKey", skill.localizationKey);
        textKey(place, "descriptionLocalizationKey", skill.descriptionLocalizationKey);
        address(place, "uiSpriteLink", skill.uiSpriteLink);
        address(place, "prefabLink", skill.prefabLink);
    }

    void Visit(Place place, const CardsData& card) const {
        textKey(place, "titleLocalizationKey", card.titleLocalizationKey);
        textKey(place, "subTitleLocalizationKey", card.subTitleLocalizationKey);
        address(place, "iconLink", card.iconLink);
        address(place, "battleCardBarIcon", card.battleCardBarIcon);
    }

    void Visit(Place place, const DailyRewardSO& reward) const {
        if (reward.giveOneRandomItem)
            address(place, "surpriseIcon", reward.surpriseIcon);
        Each(place, "items", reward.items);
    }

    void Visit(Place place, const DailyRewardItem& item) const {
        address(place, "icon", item.icon);
        if (!item.labelLocalizationKey.empty())
            textKey(place, "labelLocalizationKey", item.labelLocalizationKey);
    }

    void Visit(Place place, const TutorialStep& step) const {
        if (step.hintType == TutorialHintType::Bubble)
            textKey(place, "bubbleMessageKey", step.bubbleMessageKey);
    }

    void Visit(Place place, const TutorialData& lesson) const { Each(place, "tutorialSteps", lesson.tutorialSteps); }
    void Visit(Place place, const SoundData& sound) const { address(place, "soundLink", sound.soundLink); }
    void Visit(Place place, const VFXResourceLink& effect) const { address(place, "assetLink", effect.assetLink); }
    void Visit(Place place, const std::string& link) const { address(place, "", link); }
};

ContentPlace FileOf(std::string_view language, ContentReport& report) {
    return report.In(fmt::format("text/{}.txt", language));
}

/// Null, and reported, when there is none.
const Localization::Table* FindLanguage(const Localization& localization, std::string_view language,
                                        ContentReport& report) {
    const auto texts = localization.AllTables().find(language);
    const bool found = texts != localization.AllTables().end();
    FileOf(language, report).Require(found, "", "is missing");
    return found ? &texts->second : nullptr;
}

/// Whatever stands in braces, the braces included.
std::set<std::string_view> ArgumentsOf(std::string_view text) {
    std::set<std::string_view> arguments;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        arguments.insert(text.substr(open, text.find('}', open) - open + 1));
    return arguments;
}

void CheckTranslation(Place file, const Localization::Table& texts, const Localization::Table& english) {
    for (const auto& [key, original] : english)
        if (file.Require(texts.contains(key), key, "is missing"))
            file.Require(ArgumentsOf(texts.at(key)) == ArgumentsOf(original), key,
                         "has other arguments than in English");
    for (const auto& [key, text] : texts)
        file.Require(english.contains(key), key, "is not in English");
}

void CheckGlyphs(Place file, const Localization::Table& texts, const Font& font) {
    std::set<char32_t> seen{U'\n'};
    for (const auto& [key, text] : texts)
        for (std::string_view rest = text; !rest.empty();)
            if (const char32_t code = TakeCodePoint(rest); seen.insert(code).second && !font.HasGlyph(code))
                file.Report(key, fmt::format("the font lacks U+{:04X}", static_cast<std::uint32_t>(code)));
}

} // namespace

void CheckAddresses(const Content& content, const AssetFolder& assets, ContentReport& report) {
    const auto exists = [&](Place place, std::string_view field, const std::string& address) {
        if (!assets.Exists(address))
            place.Report(field, fmt::format("there is no file \"{}\"", address));
    };
    ReferenceWalk{.address = exists}.Walk(content, report);
}

void CheckTexts(const Content& content, const Localization& localization, const Font& font, ContentReport& report) {
    const Localization::Table* english = FindLanguage(localization, Localization::FallbackLanguage, report);
    if (!english)
        return;

    const auto exists = [&](Place place, std::string_view field, const std::string& key) {
        if (!english->contains(key))
            place.Report(field, fmt::format("there is no text \"{}\"", key));
    };
    ReferenceWalk{.textKey = exists}.Walk(content, report);

    for (const EnumEntry& language : EnumTable<LanguageType>)
        if (const Localization::Table* texts = FindLanguage(localization, language.name, report)) {
            CheckTranslation(FileOf(language.name, report), *texts, *english);
            CheckGlyphs(FileOf(language.name, report), *texts, font);
        }
}
