/*
 * Builds the card and dresses it in one of three looks: owned, for sale or out of reach. The name
 * and the buy button share one band at the foot, which works because UpdateView shows one of them
 * at a time. The portrait keeps its proportions and has its pivot at the bottom, so pictures of
 * different heights stand on the same line.
 */
#include "game/content/Character.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/Punch.h"
#include "game/ui/main_menu/upgrades/CharacterUpgradeContainer.h"

namespace {

constexpr Color OutOfReachTint = Rgb(0xa9a2c0);

} // namespace

void CharacterUpgradeContainer::BuildLayout() {
    Node& card = GetNode();
    _frameImage = &AddTile(card, "Frame", Fill(), Theme::Owned);
    _raysImage = &AddRays(card, Centered({0, 50}, {230, 230}), White);
    AddHalo(card, Centered({0, 50}, {180, 180}));
    card.Create<Image>("Shadow", Centered({0, -56}, {130, 24}), UiPicture(card, "frames/disc"), ImageFit::Stretch,
                       WithAlpha(Theme::Ink, 0.2f));

    // It stands on its pivot, and breathes out of step with its neighbours.
    Node& portrait = card.AddChild("CharacterImage", {.pivot = Anchor::Bottom, .position = {0, -68}});
    _characterImage = &portrait.Add<Image>();
    // The last value grows with the position, 0.9 for card 0 and 1.16 for card 2, which sets
    // neighbours apart.
    AddPulse(portrait, {0.99f, 1.03f}, 0.9f + 0.13f * _position);
    _lockImage = &AddIcon(card, "lock", At(Anchor::TopRight, {-38, -40}, {52, 52}));

    const Placement foot = BottomBand(100, 14, 12);
    _charNameContainer = &AddWell(card, "CharNameContainer", foot, WithAlpha(Theme::Ink, 0.18f)).GetNode();
    AddLabel(*_charNameContainer, "CharacterNameLabel", Fill(6), Theme::Outlined(30), _character.keyNameLocalization);
    _buyButton = &card.Create<PriceButton>("BuyButton", foot);
}

void CharacterUpgradeContainer::ShowLook(bool opened, bool affordable) {
    // Opened is tested before affordable, so an owned card looks the same whatever the coins.
    _frameImage->SetColor(opened ? Theme::Owned : affordable ? Theme::ForSale : Theme::Locked);
    _characterImage->SetColor(opened || affordable ? White : OutOfReachTint);
    _raysImage->SetActive(!opened && affordable);
    _lockImage->SetActive(!opened && !affordable);
}

void CharacterUpgradeContainer::SetPortrait(const Picture& portrait) {
    constexpr Vec2 Room{198, 236};
    const Vec2 scale = Room / portrait.Size();
    _characterImage->SetPicture(portrait);
    // The smaller ratio makes the whole picture fit: one of 396 by 236 has the ratios 0.5 and 1,
    // and becomes 198 by 118.
    _characterImage->GetNode().SetSize(portrait.Size() * std::min(scale.x, scale.y));
}

void CharacterUpgradeContainer::PlayUnlockAnimation() {
    Punch(GetNode());
    Node& portrait = _characterImage->GetNode();
    portrait.Play(RealTime, JumpTo(portrait, portrait.Position(), 36, 2, 0.6f));
}
