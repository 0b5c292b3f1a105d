#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/result/WinScreen.h"

namespace {

constexpr Vec2 PanelSize{600, 500};
constexpr float PanelY = -130;
/// The crest stands on the ribbon.
constexpr Vec2 CrestCenter{0, 292};
constexpr Vec2 CrestSize{420, 300};

/// Spreads 0, 1, 2, ... evenly over 0 to 1 in no visible order; each irrational `step` gives another spread.
float Scatter(int index, float step) {
    return glm::fract(static_cast<float>(index + 1) * step);
}

Node& AddCrest(Node& stage, std::string_view picture) {
    return stage.Create<Image>("Crest", Centered(CrestCenter, CrestSize), UiPicture(stage, picture)).GetNode();
}

void ThrowConfetti(Node& stage) {
    constexpr std::array Colors{Rgb(0xffc62e), Rgb(0x3d9bff), Rgb(0xff5a4e), Rgb(0x6fd648), Rgb(0xc86bff), White};
    for (int i = 0; i < 60; ++i) {
        Node& scrap =
            stage.Create<Image>("Confetti", Centered(CrestCenter, {20, 11}), Colors[i % Colors.size()]).GetNode();
        const Vec2 peak = CrestCenter + DirectionOf(210 * Scatter(i, 0.618f) - 15) * (140 + 300 * Scatter(i, 0.414f));
        const float fall = 1.5f + 1.3f * Scatter(i, 0.732f);
        const Motion flight = Sequence(
            MoveTo(scrap, peak, 0.45f, Ease::OutCubic),
            Together(MoveBy(scrap, {peak.x / 4, -620}, fall, Ease::InQuad), FadeTo(scrap, 0, fall, Ease::InCubic)));
        scrap.SetScale(0);
        scrap.Play(RealTime, Together(flight, ScaleTo(scrap, 1, 0.1f), RotateBy(scrap, i % 2 ? 900 : -700, 3))
                                 .Delayed(0.3f)
                                 .OnComplete([&scrap] { scrap.Destroy(); }));
    }
}

void StartRain(Node& stage) {
    for (int i = 0; i < 44; ++i) {
        const Placement start = Centered({-380 + 1000 * Scatter(i, 0.618f), 950}, {3, 64});
        Node& drop = stage.Create<Image>("Rain", start, Rgb(0xb4c2dd, 0.35f)).GetNode();
        drop.SetRotation(-8);
        const Motion fall = MoveBy(drop, {-267, -1900}, 1.2f + 0.7f * Scatter(i, 0.414f), Ease::Linear);
        drop.Play(RealTime, fall.Loop(Motion::Forever).Delayed(1.5f * Scatter(i, 0.732f)));
    }
}

} // namespace

void WinScreen::BuildLayout() {
    const PopupFrame frame = AddPopupFrame(GetNode(), PanelSize);
    _panel = &frame.panel;
    _panel->SetY(PanelY);
    _titleLabel = &frame.title;
    _titleLabel->SetStyle(Theme::Outlined(56));
    _backStage = &GetNode().AddChild("BackStage");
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

    _closeButton = &AddTextButton(GetNode(), "CloseButton", Centered({0, PanelY - 156}, {360, 108}), ButtonColor::Green,
                                  "result.collect", 46);
    _frontStage = &GetNode().AddChild("FrontStage");
}

void WinScreen::PlayVictory() {
    TintRibbon(*_titleLabel, Rgb(0x3d9bff));
    _closeButton->SetColor(ButtonColor::Green);
    _panel->SetScale(0.85f);
    _panel->Play(RealTime, ScaleTo(*_panel, 1, 0.4f, Ease::OutBack));

    AddRays(*_backStage, Centered(CrestCenter, {900, 900}));
    Node& crest = AddCrest(*_backStage, "result/victory");
    crest.SetScale(0);
    crest.Play(RealTime,
               Sequence(Interval(0.2f), ScaleTo(crest, 1, 0.45f, Ease::OutBack),
                        ScaleTo(crest, 1.04f, 0.9f, Ease::InOutSine).Loop(Motion::Forever, Motion::LoopType::Yoyo)));
    ThrowConfetti(*_frontStage);
}

void WinScreen::PlayDefeat() {
    TintRibbon(*_titleLabel, Rgb(0x7d7599));
    _closeButton->SetColor(ButtonColor::Blue);
    _panel->SetY(PanelY + 30);
    _panel->Play(RealTime, MoveYTo(*_panel, PanelY, 0.6f, Ease::OutCubic));

    StartRain(*_backStage);
    Node& crest = AddCrest(*_backStage, "result/defeat");
    crest.SetY(CrestCenter.y + 160);
    crest.Play(RealTime, Sequence(MoveYTo(crest, CrestCenter.y - 12, 0.5f, Ease::InCubic),
                                  RotateTo(crest, -7, 0.5f, Ease::OutBack)));
}
