/*
 * Lays out the card icons once, invisible, then fades the row in and out and deactivates it.
 */
#include "game/battle/characters/CardsCharacterBar.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Image.h"

namespace {

// Seconds of game time.
constexpr float FadeInAt = 1;
constexpr float FadeOutAt = 3;
constexpr float FadeSeconds = 0.3f;

} // namespace

CardsCharacterBar::CardsCharacterBar(Node& node, const std::vector<Picture>& cardSprites, Vec2 rowSize)
    : Component(node) {
    node.SetOpacity(0);
    const float count = static_cast<float>(cardSprites.size());
    // Three icons in a row of 60 by 30 are 20 wide, with centres at -20, 0 and 20.
    const float iconSize = std::min(rowSize.y, rowSize.x / count);
    float x = iconSize * (1 - count) / 2;
    for (const Picture& sprite : cardSprites) {
        node.Create<Image>("Card", Centered({x, 0}, Vec2{iconSize}), sprite);
        x += iconSize;
    }
}

void CardsCharacterBar::ShowCards() {
    Node& node = GetNode();
    // Both delays count from the same start, so the row is gone after 3.3 seconds.
    const Motion fades =
        Together(FadeTo(node, 1, FadeSeconds).Delayed(FadeInAt), FadeTo(node, 0, FadeSeconds).Delayed(FadeOutAt));
    _showing = node.Play(GameTime, fades.OnComplete([this] { SetActive(false); }));
}

void CardsCharacterBar::TurnOff() {
    // Once the fades have ended, there is nothing left to stop.
    if (!_showing.IsActive())
        return;
    _showing.Kill();
    SetActive(false);
}
