/*
 * Builds the card and sets the pointers that the constructor uses straight afterwards. The waiting
 * and finished groups take the same place on the panel and are active in turn, while the close
 * button lies outside both and so stays through the whole countdown.
 */
#include "engine/widgets/SafeAreaHandler.h"
#include "game/ui/ads/StandInAd.h"
#include "game/ui/kit/Buttons.h"

void StandInAd::BuildLayout() {
    Node& screen = GetNode();
    screen.Create<Image>("Backdrop", Fill(), Rgb(0x1d2b53));
    Node& safeArea = screen.Create<SafeAreaHandler>("", Fill()).GetNode();
    AddRays(safeArea, Centered({0, 0}, {1100, 1100}), WithAlpha(Theme::Blue, 0.35f));
    _closeButton =
        &AddIconButton(safeArea, "CloseButton", At(Anchor::TopRight, {-60, -58}, {88, 88}), ButtonColor::Red, "cross");

    Node& panel = AddPanel(safeArea, Centered({0, -30}, {620, 720})).GetNode();
    AddIcon(panel, "video", At(Anchor::Top, {0, -10}, {170, 170}));
    AddLabel(panel, "TitleLabel", TopBand(70, 96, 30), Theme::Outlined(52), "ad.title");
    AddLabel(panel, "BodyLabel", TopBand(100, 170, 44), Theme::OnCream(28), "ad.body");

    constexpr Placement Lower = BottomBand(410, 36, 30);
    constexpr Placement Dial = At(Anchor::Top, {0, -130}, {240, 240});
    _waiting = &panel.AddChild("Waiting", Lower);
    const Picture disc = UiPicture(screen, "frames/disc");
    // The dial is a stack of discs, later ones on top. Track and dial are inset by 7, which leaves
    // a rim, and the hub by 36, so the green fill shows as a ring 29 wide.
    Node& rim = _waiting->Create<Image>("Rim", Dial, disc, ImageFit::Stretch, Theme::Ink).GetNode();
    rim.Create<Image>("Track", Fill(7), disc, ImageFit::Stretch, Theme::Locked);
    _dial = &rim.Create<Image>("Dial", Fill(7), disc, ImageFit::Stretch, Theme::Green);
    _dial->SetFillMethod(FillMethod::Radial);
    rim.Create<Image>("Hub", Fill(36), disc, ImageFit::Stretch, Theme::Plum);
    _secondsLabel = &AddLabel(rim, "SecondsLabel", Fill(), Theme::Outlined(110));
    AddLabel(*_waiting, "HintLabel", BottomBand(100, 20, 14), Theme::OnCream(30), "ad.wait");

    // Starts inactive, so its collect button cannot be used until `OnCountdownEnded` turns the
    // group on.
    _finished = &panel.AddInactiveChild("Finished", Lower);
    AddRays(*_finished, At(Anchor::Top, {0, -130}, {320, 320}));
    AddIcon(*_finished, "gift", Dial);
    _collectButton = &AddTextButton(*_finished, "CollectButton", At(Anchor::Bottom, {0, 70}, {400, 110}),
                                    ButtonColor::Green, "ad.collect", 44);
}
