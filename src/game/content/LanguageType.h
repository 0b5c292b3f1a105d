#pragma once

#include <string_view>

class Localization;

/// The languages of the interface. A name is also that of its file in `assets/text`.
enum class LanguageType { English, Russian, Spanish, French, Portuguese, German };

/// What the language's readers put between the whole and the fraction of a number: "0.45" in English, "0,45" in the
/// others.
constexpr char DecimalMark(LanguageType language) {
    return language == LanguageType::English ? '.' : ',';
}

/// What follows a number to make it a share: "3%", and in French, after a no-break space, "3 %".
constexpr std::string_view PercentSign(LanguageType language) {
    return language == LanguageType::French ? "\u00A0%" : "%";
}

/// The one that the texts are in now; English for a name that the game does not know.
LanguageType LanguageOf(const Localization& localization);

/// The key under which the store keeps the name of the chosen language.
inline constexpr const char* LanguageKey = "Language";
