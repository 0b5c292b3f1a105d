/*
 * Builds the popup: a pulsing heart on rays, the text, a centred row of star buttons, and a close
 * button whose icon can be partly filled. The constructor attaches its click handlers to these
 * buttons, so this has to run before that.
 */
#include "game/ui/kit/Decor.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/rate_us/RateUsScreen.h"

namespace {

constexpr int StarCount = 5;
constexpr float StarPitch = 110;

} // namespace

void RateUsScreen::BuildLayout() {
    Node& panel = AddPopupFrame(GetNode(), {660, 640}, "rate_us.title").panel;
    panel.Add<PopIn>();

    Node& emblem = panel.AddChild("Emblem", At(Anchor::Top, {0, -196}, {200, 200}));
    AddRays(emblem, Centered({0, 0}, {330, 330}));
    Node& heart = AddIcon(emblem, "heart", Fill(8)).GetNode();
    AddPulse(heart, 1.08f, 0.6f);
    AddTwinkles(emblem, {0, 0});
    AddLabel(panel, "TextLabel", TopBand(110, 326, 50), Theme::OnCream(34), "rate_us.text");

    _starActiveSprite = UiPicture(panel, "icons/star");
    _starInActiveSprite = UiPicture(panel, "icons/star_empty");
    Node& row = AddWell(panel, "Stars", BottomBand(140, 48, 36)).GetNode();
    for (int i = 0; i < StarCount; ++i) {
        // Centres the row on 0: five stars 110 apart stand at -220, -110, 0, 110 and 220.
        const float x = (static_cast<float>(i) - (StarCount - 1) / 2.0f) * StarPitch;
        auto& button = row.Create<Button>(fmt::format("StarButton{}", i), Centered({x, 0}, {100, 100}));
        _rateUsStarButtons.push_back({&button, &button.Face().Add<Image>(_starInActiveSprite)});
    }

    _closeButton = &panel.Create<Button>("CloseButton", At(Anchor::TopRight, {-14, -10}, {92, 92}));
    Node& face = _closeButton->Face();
    face.Create<Image>("Socket", Fill(3), UiPicture(panel, "frames/disc"), ImageFit::KeepAspect, Theme::Plum);
    _closeImage = &AddIcon(face, "close_round", Fill());
    // FillCloseButton raises the fill amount over time, and the radial method turns that into a
    // sweep round the icon.
    _closeImage->SetFillMethod(FillMethod::Radial);
}
