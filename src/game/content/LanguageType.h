#pragma once

/// The languages of the interface. A name is also that of its file in `assets/text`.
enum class LanguageType { English, Russian, Spanish, French, Portuguese, German };

/// The key under which the store keeps the name of the chosen language.
inline constexpr const char* LanguageKey = "Language";
