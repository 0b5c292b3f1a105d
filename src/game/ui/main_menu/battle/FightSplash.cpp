/*
 * Announces the battle with a streak that sweeps through and uncovers a label. `OnEnable` puts
 * both pieces at their start and hides them, and `Play` runs one timeline from there without
 * resetting them. The node therefore has to be enabled anew between two plays.
 */
#include "game/ui/main_menu/battle/FightSplash.h"

#include "engine/scene/NodeMotions.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Kit.h"

namespace {

constexpr float FightLabelStartXPosition = -30;
constexpr float FarOffScreen = 3000;
constexpr float SweepStart = 3;
constexpr float SweepSeconds = 0.17f;
constexpr float FadeStart = 4.5f;

} // namespace

FightSplash::FightSplash(Node& node, const GameServices& services) : View(node, services) {
    const Picture streak = UiPicture(node, "battle/streak");
    _splashImage = &node.Create<Image>("SplashImage", Centered({0, 0}, {750, 140}), streak).GetNode();
    _fightLabel = &AddLabel(node, "FightLabel", Centered({0, 0}, {420, 110}), Theme::Outlined(80, Theme::Gold));
}

void FightSplash::Play(int battleNumber) {
    _battleNumber = battleNumber;
    UpdateText();

    Node& splash = *_splashImage;
    Node& label = _fightLabel->GetNode();
    // The callbacks run long after this method returns. `splash` and `label` are references, so
    // what the lambdas capture are the nodes, not locals of this call.
    const Motion sweepIn = Together(Callback([&splash] { splash.SetActive(true); }),
                                    ScaleTo(splash, {2.2f, 1}, SweepSeconds, Ease::Linear),
                                    MoveXTo(splash, 0, SweepSeconds, Ease::Linear));
    const Motion sweepOut =
        Together(Callback([&label] { label.SetActive(true); }), ScaleTo(splash, {0.7f, 1.3f}, 0.03f, Ease::Linear),
                 MoveXTo(splash, FarOffScreen, SweepSeconds, Ease::Linear));
    // The streak comes in from 3 to 3.17 seconds and is gone at 3.34. The label shows at 3.17,
    // already drifting from -30 towards 0, fades from 4.5 and is off at 4.7, just as its drift
    // ends.
    Motion show;
    show.Insert(SweepStart, Sequence(sweepIn, sweepOut).OnComplete([&splash] { splash.SetActive(false); }));
    show.Insert(SweepStart, MoveXTo(label, 0, 1.7f));
    show.Insert(FadeStart, FadeTo(label, 0, 0.2f).OnComplete([&label] { label.SetActive(false); }));
    GetNode().Play(RealTime, show);
}

void FightSplash::OnEnable() {
    Node& label = _fightLabel->GetNode();
    label.SetX(FightLabelStartXPosition);
    label.SetOpacity(1);
    label.SetActive(false);
    _splashImage->SetX(-FarOffScreen);
    _splashImage->SetScale({2.8f, 1});
    _splashImage->SetActive(false);
    Listen<LocalizationChangedSignal>(this, &FightSplash::UpdateText);
}

// The number is kept in a field so that a change of language can rebuild the text without a new
// `Play`.
void FightSplash::UpdateText() {
    _fightLabel->SetText(Localize("main_screen_top_panel_text", _battleNumber));
}
