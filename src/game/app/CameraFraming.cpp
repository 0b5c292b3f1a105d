/*
 * Sizes the camera so that a chosen world width fills the canvas, and eases that width between
 * menu and battle. `_visibleWidth` holds the current width and is applied again on each tick, so a
 * canvas that changes shape is followed even without a zoom.
 */
#include "game/app/CameraFraming.h"

#include "game/app/SceneInstaller.h"
#include "game/battle/level/LevelViewController.h"
#include "game/signals/FlowSignals.h"

namespace {

// World units.
constexpr float BattleWidth = 14;
constexpr float MenuWidth = BattleWidth + 3;

// Real seconds.
constexpr float ZoomSeconds = 2;
// Slightly longer than the zoom, so that input comes back only after the camera has arrived.
constexpr float BlockedSeconds = 2.3f;

} // namespace

CameraFraming::CameraFraming(SceneInstaller& game)
    : _game(game), _visibleWidth(BattleWidth),
      _tick(game.runtime.Ticked.Subscribe([this] { ShowWidth(_visibleWidth); })), _move(game.runtime.scheduler) {}

void CameraFraming::AdjustCamToScene(bool moveIn) {
    // Restarting drops a move that is still waiting, so two moves never run side by side.
    _move.Restart(Move(moveIn));
}

void CameraFraming::Stop() {
    _move.Cancel();
    _zoom.Kill();
}

Task CameraFraming::Move(bool moveIn) {
    UIService& ui = _game.uiService;
    ui.SwitchInputBlocker(true);
    if (moveIn) {
        ui.ShowScreen(ScreenType::LoadingScreen, false);
        co_await RealSeconds(StartGameSignal::WipeSeconds);
        ui.HideScreen(ScreenType::LoadingScreen, false);
    }

    const float from = moveIn ? MenuWidth : BattleWidth, to = moveIn ? BattleWidth : MenuWidth;
    ShowWidth(from);
    _zoom.Kill();
    const auto zoom = [this, from, to](float t) { ShowWidth(std::lerp(from, to, t)); };
    _zoom = _game.runtime.tweener.Play(_game.scene.GetCamera(), RealTime, Progress(ZoomSeconds, Ease::InOutQuad, zoom));
    co_await RealSeconds(BlockedSeconds);

    if (moveIn)
        _game.sharedData.LevelController->View().ShowBasesHealthBars();
    ui.SwitchInputBlocker(false);
}

void CameraFraming::ShowWidth(float visibleWidth) {
    _visibleWidth = visibleWidth;
    const Vec2 screen = _game.scene.Canvas().Size();
    // Turns the width into half the visible height: a width of 14 on a canvas of 1080 by 1920
    // gives 7 * 1920 / 1080, about 12.4.
    _game.scene.GetCamera().SetSize(visibleWidth / 2 * screen.y / screen.x);
}
