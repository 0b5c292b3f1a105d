/*
 * Walks the catalogues once for each kind of reference and reports those that lead nowhere.
 * `ReferenceWalk` knows where the addresses and the text keys stand, and `CheckAddresses` and
 * `CheckTexts` each plug in the test for one kind. Control passes from `Walk` through `Each` to
 * the `Visit` for the item's type, which may call `Each` again for a nested list. A new field that
 * holds an address or a key is checked only once its `Visit` hands it over.
 */
#include "engine/assets/AssetFolder.h"
#include "engine/assets/Localization.h"
#include "engine/base/Quoted.h"
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/checks/ContentChecks.h"

namespace {

using Place = const ContentPlace&;
using Check = std::function<void(Place, std::string_view field, const std::string& value)>;

/// Hands every address and every text key of the catalogues to a check.
struct ReferenceWalk {
    // Both members start as checks that do nothing, so a caller sets just the one it needs. An
    // empty `std::function` would throw when the walk called it.
    Check address = [](auto&&...) {};
    Check textKey = [](auto&&...) {};

    void Walk(const Content& content, ContentReport& report) const {
        for (std::size_t id = 0; id < content.timeLines.timeLines.size(); ++id) {
            const ContentPlace file = report.In(DataFiles::TimeLine(id));
            textKey(file, "localizationKey", content.timeLines.timeLines[id].localizationKey);
            address(file, "uiSpriteLink", content.timeLines.timeLines[id].uiSpriteLink);
            Each(file, "stages", content.timeLines.timeLines[id].stages);
            // The units come from a file of their own, so they are reported under its name and not
            // under the timeline's.
            Each(report.In(DataFiles::Units(id)), "", content.characters.Authored().at(id));
        }
        Each(report.In(DataFiles::Skills), "skills", content.skills.skills);
        Each(report.In(DataFiles::Cards), "cardsData", content.cards.cardsData);
        Each(report.In(DataFiles::DailyRewards), "dayRewards", content.dailyRewards.dayRewards);
        // This is a single record and not a list, so it goes to `Visit` directly.
        Visit(report.In(DataFiles::DailyRewards).Field("everyDayReward"), content.dailyRewards.everyDayReward);
        Each(report.In(DataFiles::Tutorial), "tutorialDatas", content.tutorial.tutorialDatas);
        for (const auto& [name, list] : content.sounds.Lists())
            Each(report.In(DataFiles::Sounds), name, *list);
        Each(report.In(DataFiles::Links), "levelsLinks", content.links.levelsLinks);
        Each(report.In(DataFiles::Links), "effectsData", content.links.effectsData);
    }

    // The overload is chosen by the type of the item, so a list of a new type does not compile
    // until it has a `Visit`.
    template <class Item>
    void Each(Place place, std::string_view name, const std::vector<Item>& list) const {
        place.Each(name, list, [this](Place at, const Item& item, int) { Visit(at, item); });
    }

    void Visit(Place place, const Character& unit) const {
        textKey(place, "keyNameLocalization", unit.keyNameLocalization);
        address(place, "uiSpriteReference", unit.uiSpriteReference);
        address(place, "viewPrefabReference", unit.viewPrefabReference);
        // A unit may have no bullet, so only a link that is filled in must lead to a file.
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
        // The icon is demanded only of a reward that gives one random item; otherwise it may be
        // empty or stale.
        if (reward.giveOneRandomItem)
            address(place, "surpriseIcon", reward.surpriseIcon);
        Each(place, "items", reward.items);
    }

    void Visit(Place place, const DailyRewardItem& item) const {
        address(place, "icon", item.icon);
        // An empty label is allowed, but one that is given must exist.
        if (!item.labelLocalizationKey.empty())
            textKey(place, "labelLocalizationKey", item.labelLocalizationKey);
    }

    void Visit(Place place, const TutorialStep& step) const {
        // A key left in a `Frame` step is not looked at.
        if (step.hintType == TutorialHintType::Bubble)
            textKey(place, "bubbleMessageKey", step.bubbleMessageKey);
    }

    void Visit(Place place, const TutorialData& lesson) const { Each(place, "tutorialSteps", lesson.tutorialSteps); }
    void Visit(Place place, const SoundData& sound) const { address(place, "soundLink", sound.soundLink); }
    void Visit(Place place, const VFXResourceLink& effect) const { address(place, "assetLink", effect.assetLink); }
    // The item is the address itself, so the problem names the entry, as in "levelsLinks[2]".
    void Visit(Place place, const std::string& link) const { address(place, "", link); }
};

} // namespace

void CheckAddresses(const Content& content, const AssetFolder& assets, ContentReport& report) {
    // The lambda refers to the arguments of this call, which is enough because the walk ends
    // before the call returns.
    const auto exists = [&](Place place, std::string_view field, const std::string& address) {
        if (!assets.Exists(address))
            place.Report(field, fmt::format("there is no file {}", Quoted(address)));
    };
    ReferenceWalk{.address = exists}.Walk(content, report);
}

void CheckTexts(const Content& content, const Localization& localization, const Font& font, ContentReport& report) {
    const auto& tables = localization.AllTables();
    // Without an English table there is nothing to look keys up in, so the walk is left out and
    // does not report every key. The two checks after it run either way.
    if (const auto english = tables.find(Localization::FallbackLanguage); english != tables.end()) {
        const auto exists = [&](Place place, std::string_view field, const std::string& key) {
            if (!english->second.contains(key))
                place.Report(field, fmt::format("there is no text {}", Quoted(key)));
        };
        ReferenceWalk{.textKey = exists}.Walk(content, report);
    }
    CheckTranslations(localization, font, report);
    CheckUnitNames(content, localization, report);
}
