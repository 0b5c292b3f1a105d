/*
 * Builds the offer and the countdown as two siblings over the same area, so the view has to show
 * one at a time. The constructor runs this first, because it hooks its click handler to the button
 * made here.
 */
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/main_menu/speed_boost/SpeedBoosterWidgetView.h"

void SpeedBoosterWidgetView::BuildLayout() {
    _inActiveContainer = &GetNode().AddChild("InActiveContainer", Fill());
    auto& offer = _inActiveContainer->Create<ThemedButton>("ActivateButton", Fill(4, 0, 4, 0), ButtonColor::Blue);
    AddIcon(offer.Face(), "speed", At(Anchor::Top, {2, -34}, {56, 56}));
    AddLabel(offer.Face(), "Label", BottomBand(32, 8), Theme::Outlined(26), "battle.speed_boost");
    AddIcon(offer.Face(), "video", At(Anchor::TopLeft, {2, -14}, {46, 46}));
    _activateButton = &offer;

    _activeContainer = &AddWell(GetNode(), "ActiveContainer", Fill(0, 4, 0, 6), Theme::Shade).GetNode();
    Node& arrows = AddIcon(*_activeContainer, "speed", At(Anchor::Top, {2, -28}, {50, 50})).GetNode();
    AddPulse(arrows, {1.18f, 0.95f}, 0.3f);
    // Gets no text here; `UpdateEstimateTime` writes it.
    _counterLabel = &AddLabel(*_activeContainer, "CounterLabel", BottomBand(32, 4, 4), Theme::Outlined(24));
}
