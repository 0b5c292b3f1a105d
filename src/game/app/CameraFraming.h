#pragma once

#include "engine/base/Subscription.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tweens/Tweener.h"

class SceneInstaller;

/// Moves the camera between the menu's wide view and the battle's close one, and blocks input while it does.
/// It keeps the same width of the lane in view whatever shape the window takes.
class CameraFraming {
public:
    explicit CameraFraming(SceneInstaller& game);
    ~CameraFraming() { Stop(); }

    /// Moving in begins behind the loading wipe.
    void AdjustCamToScene(bool moveIn);
    /// Leaves input as it is, for the next move to unblock.
    void Stop();

private:
    Task Move(bool moveIn);
    void ShowWidth(float visibleWidth);

    SceneInstaller& _game;
    /// In world units.
    float _visibleWidth;
    Tween _zoom;
    Subscription _tick;
    TaskScope _move;
};
