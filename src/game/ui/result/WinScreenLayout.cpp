/*
 * Builds the result popup and plays one of two entrances on it. Crest, rays, confetti and rain go
 * onto two stages, one behind the panel and one in front, which OnDisable empties, so each
 * entrance adds its own anew. Both entrances also set the ribbon's tint and the button's colour,
 * since the panel stays and would otherwise keep those of an earlier showing.
 */
#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/Decor.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/result/WinScreen.h"

namespace {

constexpr Vec2 PanelSize{600, 500};
constexpr float PanelY = -130;
/// The crest stands on the ribbon.
constexpr Vec2 CrestCenter{0, 292};
constexpr Vec2 CrestSize{420, 300};

Node& AddCrest(Node& stage, std::string_view picture) {
    return stage.Create<Image>("Crest", Centered(CrestCenter, CrestSize), UiPicture(stage, picture)).GetNode();
}

} // namespace

void WinScreen::BuildLayout() {
    const PopupFrame frame = AddPopupFrame(GetNode(), PanelSize);
    _panel = &frame.panel;
    _panel->SetY(PanelY);
    _titleLabel = &frame.title;
    _titleLabel->SetStyle(Theme::Outlined(56));
    _backStage = &GetNode().AddChild("BackStage");
    // Taking over the panel's index moves the panel one place up, so the stage lies behind it. The
    // front stage is added last and lies on top.
    _backStage->SetSiblingIndex(_panel->SiblingIndex());

    _messageLabel = &AddLabel(*_panel, "MessageLabel", TopBand(80, 60, 40), Theme::OnCream(30));

    Node& reward = AddWell(*_panel, "Reward", TopBand(180, 150, 44)).GetNode();
    reward.Add<ColumnLayout>(0);
    _amountCollectText = &AddLabel(reward, "AmountCollectText", Centered({0, 0}, {480, 104}), Theme::Outlined(80));
    _cardMultiplierBonusContainer =
        &AddTile(reward, "CardMultiplierBonusContainer", Centered({0, 0}, {420, 56}), Theme::ForSale).GetNode();
    Node& bonus = *_cardMultiplierBonusContainer;
    bonus.Add<RowLayout>(0);
    AddLabel(bonus, "Label", Centered({0, 0}, {260, 44}), Theme::OnCream(28), "result.card_bonus");
    _cardMultiplierBonusText =
        &AddLabel(bonus, "CardMultiplierBonusText", Centered({0, 0}, {124, 44}), Theme::Outlined(32));

    // A child of the screen and not of the panel, so it stays put while the panel scales or
    // slides. Its height is still reckoned from the panel's: -130 - 156 = -286.
    _closeButton = &AddTextButton(GetNode(), "CloseButton", Centered({0, PanelY - 156}, {360, 108}), ButtonColor::Green,
                                  "result.collect", 46);
    _frontStage = &GetNode().AddChild("FrontStage");
}

void WinScreen::PlayVictory() {
    TintRibbon(*_titleLabel, Theme::Blue);
    _closeButton->SetColor(ButtonColor::Green);
    _panel->SetScale(0.85f);
    _panel->Play(RealTime, ScaleTo(*_panel, 1, 0.4f, Ease::OutBack));

    AddRays(*_backStage, Centered(CrestCenter, {900, 900}));
    Node& crest = AddCrest(*_backStage, "result/victory");
    // Stays invisible through the 0.2 s wait, then grows to full size and sways between 1 and 1.04
    // until the stage is emptied.
    crest.SetScale(0);
    crest.Play(RealTime,
               Sequence(Interval(0.2f), ScaleTo(crest, 1, 0.45f, Ease::OutBack),
                        ScaleTo(crest, 1.04f, 0.9f, Ease::InOutSine).Loop(Motion::Forever, Motion::LoopType::Yoyo)));
    ThrowConfetti(*_frontStage, CrestCenter, 0.3f);
}

void WinScreen::PlayDefeat() {
    TintRibbon(*_titleLabel, Rgb(0x7d7599));
    _closeButton->SetColor(ButtonColor::Blue);
    // Starts 30 above its place, at -100, and sinks to -130.
    _panel->SetY(PanelY + 30);
    _panel->Play(RealTime, MoveYTo(*_panel, PanelY, 0.6f, Ease::OutCubic));

    StartRain(*_backStage);
    Node& crest = AddCrest(*_backStage, "result/defeat");
    // Falls from 292 + 160 = 452 to 280, which is 12 below the victory crest, and tilts once it
    // has landed.
    crest.SetY(CrestCenter.y + 160);
    crest.Play(RealTime, Sequence(MoveYTo(crest, CrestCenter.y - 12, 0.5f, Ease::InCubic),
                                  RotateTo(crest, -7, 0.5f, Ease::OutBack)));
}
