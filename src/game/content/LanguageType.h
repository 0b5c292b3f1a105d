#pragma once

/// The languages of the interface. A name is also that of its file in `assets/text`.
enum class LanguageType { English, Russian, Spanish, French, Portuguese, German };

/// What the language's readers put between the whole and the fraction of a number: "0.45" in English, "0,45" in the
/// others.
constexpr char DecimalMark(LanguageType language) {
    return language == LanguageType::English ? '.' : ',';
}

/// The key under which the store keeps the name of the chosen language.
inline constexpr const char* LanguageKey = "Language";
