#include "engine/assets/Font.h"
#include "engine/assets/Localization.h"
#include "engine/base/Enum.h"
#include "engine/base/Quoted.h"
#include "engine/graphics/text/Utf8.h"
#include "game/content/Content.h"
#include "game/content/LanguageType.h"
#include "game/content/checks/ContentChecks.h"
#include "game/content/checks/RussianWords.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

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

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || IsNoBreakSpace(code);
}

/// The marks that French sets off from the word before with a no-break space, as in "Bravo !".
bool IsSetOff(char32_t code) {
    return code == U'!' || code == U'?' || code == U';' || code == U':' || code == U'»';
}

bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') || (code >= U'\u0400' && code <= U'\u04FF');
}

/// A word of one or two letters, as "на" in "на 5%", or another that leans on the next, as "без", that ends just
/// before `end`.
bool EndsInShortWord(std::u32string_view codes, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && IsLetter(codes[start - 1]))
        --start;
    return (end - start >= 1 && end - start <= 2) || LeansOnTheNextWord(codes.substr(start, end - start));
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codes;
    while (!text.empty())
        codes.push_back(TakeCodePoint(text));
    return codes;
}

/// Each web address as one letter, as its colons, points and question marks are not those of a sentence. The marks
/// that end a sentence after it stay.
std::u32string WithoutAddresses(std::u32string_view text) {
    std::u32string kept;
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(std::ranges::find_if(text, IsSpace) - text.begin());
        const std::u32string_view word = text.substr(0, length);
        const std::u32string_view address = word.substr(0, word.find_last_not_of(U".,;:!?»)") + 1);
        const bool isAddress = address.find(U"://") != address.npos || address.starts_with(U"www.");
        kept += isAddress ? std::u32string_view(U"x") : address;
        kept += word.substr(address.size());
        kept += text.substr(length, 1);
        text.remove_prefix(std::min(text.size(), length + 1));
    }
    return kept;
}

bool IsBetweenDigits(std::u32string_view text, std::size_t at) {
    return at > 0 && at + 1 < text.size() && IsDigit(text[at - 1]) && IsDigit(text[at + 1]);
}

/// A point that writes a fraction, as in "1.5"; not the points of a date or a version, as in "24.12.2026" and
/// "1.2.3", nor one that groups thousands, as in "10.000".
bool IsDecimalPoint(std::u32string_view text, std::size_t at) {
    if (text[at] != U'.' || !IsBetweenDigits(text, at))
        return false;
    const auto isNumeral = [](char32_t code) { return IsDigit(code) || code == U'.'; };
    std::size_t first = at, end = at + 1;
    while (first > 0 && isNumeral(text[first - 1]))
        --first;
    while (end < text.size() && isNumeral(text[end]))
        ++end;
    std::u32string_view number = text.substr(first, end - first);
    // The full stop after it.
    if (number.ends_with(U'.'))
        number.remove_suffix(1);
    const std::size_t decimals = number.size() - (at - first) - 1;
    return std::ranges::count(number, U'.') == 1 && decimals != 3;
}

/// Between two numbers, or the arguments that stand for them, as in "12:00" and "{0}:{1}".
bool IsBetweenNumbers(std::u32string_view text, std::size_t at) {
    return at > 0 && at + 1 < text.size() && (IsDigit(text[at - 1]) || text[at - 1] == U'}') &&
           (IsDigit(text[at + 1]) || text[at + 1] == U'{');
}

/// A mark that French sets off here: not the colon of a time or a countdown, as in "12:00" and "{0}:{1}".
bool IsSetOffAt(std::u32string_view text, std::size_t at) {
    return IsSetOff(text[at]) && !(text[at] == U':' && IsBetweenNumbers(text, at));
}

/// As the language's readers expect: its decimal mark; in French a no-break space before ! ? ; : » and after «,
/// elsewhere no space before ! ? ; :; in Spanish an opening ¿ or ¡ for every closing one; and in Russian a no-break
/// space that keeps a short word with the number after it, so that no line ends on "на" of "на 5%".
void CheckPunctuation(Place file, LanguageType language, const Localization::Table& texts) {
    const bool isFrench = language == LanguageType::French;
    for (const auto& [key, text] : texts) {
        const std::u32string codes = WithoutAddresses(CodePoints(text));
        for (std::size_t at = 1; at < codes.size(); ++at) {
            const char32_t code = codes[at], before = codes[at - 1];
            if (IsDecimalPoint(codes, at) && DecimalMark(language) != '.')
                file.Report(key, fmt::format("writes a decimal point instead of \"{}\"", DecimalMark(language)));
            if (isFrench && IsSetOffAt(codes, at) && !IsNoBreakSpace(before) && !IsSetOff(before))
                file.Report(key, "lacks a no-break space before a mark");
            if (isFrench && before == U'«' && !IsNoBreakSpace(code))
                file.Report(key, "lacks a no-break space after «");
            if (!isFrench && IsSetOff(code) && code != U'»' && (before == U' ' || IsNoBreakSpace(before)))
                file.Report(key, "has a space before a mark");
            const bool isBeforeNumber = at + 1 < codes.size() && (IsDigit(codes[at + 1]) || codes[at + 1] == U'{');
            if (language == LanguageType::Russian && code == U' ' && isBeforeNumber && EndsInShortWord(codes, at))
                file.Report(key, "parts a short word from the number after it");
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

void CheckUnitNames(const Content& content, const Localization& localization, ContentReport& report) {
    for (const auto& [language, texts] : localization.AllTables()) {
        const ContentPlace file = FileOf(language, report);
        std::map<std::string_view, std::string_view> firstKeyOfName;
        for (const std::vector<Character>& timeLine : content.characters.Authored())
            for (const Character& unit : timeLine)
                if (const auto name = texts.find(unit.keyNameLocalization); name != texts.end())
                    if (const auto [first, isNew] = firstKeyOfName.emplace(name->second, unit.keyNameLocalization);
                        !isNew)
                        file.Report(unit.keyNameLocalization,
                                    fmt::format("is also the name of {}", Quoted(first->second)));
    }
}
