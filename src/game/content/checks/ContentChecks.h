#pragma once

// What the game relies on in its authored files. A layer that reads templates of its own checks them into the same
// report.

#include "game/content/checks/ContentReport.h"

class AssetFolder;
class Assets;
class Font;
class Localization;
struct Content;

/// Ids, orders, counts and ranges. `Content::Load` runs it.
void CheckNumbers(const Content& content, ContentReport& report);
/// Every address in the catalogues names a file.
void CheckAddresses(const Content& content, const AssetFolder& assets, ContentReport& report);
/// Every unit's clip loads, and has the sequences and the frame that its record names.
void CheckAnimations(const Content& content, Assets& assets, ContentReport& report);
/// Every language has a file with exactly the keys and arguments of English, and can be drawn with the font.
void CheckTranslations(const Localization& localization, const Font& font, ContentReport& report);
/// No two units share a name in any language, as the player tells them apart by it.
void CheckUnitNames(const Content& content, const Localization& localization, ContentReport& report);
/// English has the catalogues' keys, and `CheckTranslations` and `CheckUnitNames` hold.
void CheckTexts(const Content& content, const Localization& localization, const Font& font, ContentReport& report);
