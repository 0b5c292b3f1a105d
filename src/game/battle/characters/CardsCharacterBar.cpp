#include "game/battle/characters/CardsCharacterBar.h"

#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Image.h"

namespace {

/// In hundredths of a world unit.
constexpr float IconSize = 40;

// Seconds of game time.
constexpr float FadeInAt = 1;
constexpr float FadeOutAt = 3;
constexpr float FadeSeconds = 0.3f;

} // namespace

CardsCharacterBar::CardsCharacterBar(Node& node, const std::vector<Picture>& cardSprites) : Component(node) {
    node.SetOpacity(0);
    float x = IconSize * (1.0f - cardSprites.size()) / 2;
    for (const Picture& sprite : cardSprites) {
        node.Create<Image>("Card", Centered({x, 0}, Vec2{IconSize}), sprite);
        x += IconSize;
    }
}

void CardsCharacterBar::ShowCards() {
    Node& node = GetNode();
    const Motion fades =
        Together(FadeTo(node, 1, FadeSeconds).Delayed(FadeInAt), FadeTo(node, 0, FadeSeconds).Delayed(FadeOutAt));
    _showing = node.Play(GameTime, fades.OnComplete([this] { SetActive(false); }));
}

void CardsCharacterBar::TurnOff() {
    if (!_showing.IsActive())
        return;
    _showing.Kill();
    SetActive(false);
}
