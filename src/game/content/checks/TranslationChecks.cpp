#include "engine/assets/Font.h"
#include "engine/assets/Localization.h"
#include "engine/base/Enum.h"
#include "engine/graphics/text/Utf8.h"
#include "game/content/LanguageType.h"
#include "game/content/checks/ContentChecks.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr char32_t NoBreakSpace = U'\u00A0';
constexpr char32_t NarrowNoBreakSpace = U'\u202F';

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

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

bool IsNoBreakSpace(char32_t code) {
    return code == NoBreakSpace || code == NarrowNoBreakSpace;
}

/// The marks that French sets off from the word before with a no-break space, as in "Bravo !".
bool IsSetOff(char32_t code) {
    return code == U'!' || code == U'?' || code == U';' || code == U':' || code == U'»';
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> codes;
    while (!text.empty())
        codes.push_back(TakeCodePoint(text));
    return codes;
}

/// As the language's readers expect: its decimal mark; in French a no-break space before ! ? ; : » and after «,
/// elsewhere no space before ! ? ; :; and in Spanish an opening ¿ or ¡ for every closing one.
void CheckPunctuation(Place file, LanguageType language, const Localization::Table& texts) {
    const bool isFrench = language == LanguageType::French;
    for (const auto& [key, text] : texts) {
        const std::vector<char32_t> codes = CodePoints(text);
        for (std::size_t at = 1; at < codes.size(); ++at) {
            const char32_t code = codes[at], before = codes[at - 1];
            const bool isBetweenDigits = at + 1 < codes.size() && IsDigit(before) && IsDigit(codes[at + 1]);
            if (code == U'.' && isBetweenDigits && DecimalMark(language) != '.')
                file.Report(key, fmt::format("writes a decimal point instead of \"{}\"", DecimalMark(language)));
            if (isFrench && IsSetOff(code) && !IsNoBreakSpace(before) && !IsSetOff(before))
                file.Report(key, "lacks a no-break space before a mark");
            if (isFrench && before == U'«' && !IsNoBreakSpace(code))
                file.Report(key, "lacks a no-break space after «");
            if (!isFrench && IsSetOff(code) && code != U'»' && (before == U' ' || IsNoBreakSpace(before)))
                file.Report(key, "has a space before a mark");
        }
        const auto opensAsItCloses = [&](char32_t opening, char32_t closing) {
            return std::ranges::count(codes, opening) == std::ranges::count(codes, closing);
        };
        if (language == LanguageType::Spanish && !(opensAsItCloses(U'¿', U'?') && opensAsItCloses(U'¡', U'!')))
            file.Report(key, "lacks an opening ¿ or ¡");
    }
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
            CheckPunctuation(FileOf(language.name, report), static_cast<LanguageType>(language.value), *texts);
        }
}
