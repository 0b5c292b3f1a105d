#pragma once

// The pieces that screens are laid out from. Each adds a child to `parent`.

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/ui/kit/Theme.h"

/// The picture `art/ui/<name>.svg`.
Picture UiPicture(const Node& node, std::string_view name);

/// `art/ui/icons/<icon>.svg`.
Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement);
/// The cream sheet that pages and popups are written on.
Image& AddPanel(Node& parent, const Placement& placement);
/// A rounded box with an ink outline.
Image& AddTile(Node& parent, std::string name, const Placement& placement, Color color);
/// A rounded box without an outline; a pill when it is low.
Image& AddWell(Node& parent, std::string name, const Placement& placement, Color color = Theme::Sand);
/// A hollow rounded frame, for pointing something out.
Image& AddOutline(Node& parent, std::string name, const Placement& placement, Color color = Theme::Gold);
/// An empty image that its picture will cover, inside a white frame.
Image& AddFramedPicture(Node& parent, std::string name, const Placement& placement);
/// The pale disc behind a portrait.
Image& AddHalo(Node& parent, const Placement& placement);
/// Slowly turning rays behind a prize.
Image& AddRays(Node& parent, const Placement& placement, Color color = Theme::Gold);
/// The pulsing "!" that asks for attention.
Node& AddBadge(Node& parent, const Placement& placement);

/// A label whose text the screen sets.
Label& AddLabel(Node& parent, std::string name, const Placement& placement, const TextStyle& style);
/// A label that shows a key's text and follows the language.
Label& AddLabel(Node& parent, std::string name, const Placement& placement, const TextStyle& style, std::string key);

/// A red banner, 76 tall at its best, whose tails stick out by 56 on each side. Returns its title, a child of it.
Label& AddRibbon(Node& parent, const Placement& placement);
/// Dyes the banner that carries this title.
void TintRibbon(Label& title, Color color);

/// A box of a fixed size in the middle of `parent`, which is scaled down where `parent` is too small for it.
Node& AddFittedBox(Node& parent, Vec2 size);
/// The same, but it first gives up height, down to `leastHeight`, so that its texts keep their size on a short screen.
Node& AddFittedBox(Node& parent, Vec2 size, float leastHeight);
