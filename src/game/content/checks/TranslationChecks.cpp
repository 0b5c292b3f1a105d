#include "engine/assets/Font.h"
#include "engine/assets/Localization.h"
#include "engine/base/Enum.h"
#include "engine/graphics/text/Utf8.h"
#include "game/content/LanguageType.h"
#include "game/content/checks/ContentChecks.h"

#include <set>

namespace {

using Place = const ContentPlace&;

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

void CheckTranslations(const Localization& localization, const Font& font, ContentReport& report) {
    const Localization::Table* english = FindLanguage(localization, Localization::FallbackLanguage, report);
    if (!english)
        return;
    for (const EnumEntry& language : EnumTable<LanguageType>)
        if (const Localization::Table* texts = FindLanguage(localization, language.name, report)) {
            CheckTranslation(FileOf(language.name, report), *texts, *english);
            CheckGlyphs(FileOf(language.name, report), *texts, font);
        }
}
