/*
 * Matches the localization's language name to an enumerator, falling back to English.
 */
#include "game/content/LanguageType.h"

#include "engine/assets/Localization.h"
#include "engine/base/Enum.h"

LanguageType LanguageOf(const Localization& localization) {
    return ParseEnum<LanguageType>(localization.Language()).value_or(LanguageType::English);
}
