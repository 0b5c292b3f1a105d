/*
 * Plays an endless motion from enabling to disabling, then restores the pose that the node had
 * when the component was built.
 */
#include "game/ui/kit/LoopingMotion.h"

#include "engine/scene/NodeMotions.h"

LoopingMotion::LoopingMotion(Node& node, TimeBase timeBase, const Motion& motion, Motion::LoopType loopType)
    : Component(node), _timeBase(timeBase), _motion(motion.Loop(Motion::Forever, loopType)), _restScale(node.Scale()),
      _restRotation(node.Rotation()) {}

void LoopingMotion::OnEnable() {
    _tween = GetNode().Play(_timeBase, _motion);
}

void LoopingMotion::OnDisable() {
    // Stopped before the pose is restored, so that the motion cannot overwrite it. Position and
    // opacity are not put back.
    _tween.Kill();
    GetNode().SetScale(_restScale);
    GetNode().SetRotation(_restRotation);
}

void AddPulse(Node& node, Vec2 scale, float seconds) {
    node.Add<LoopingMotion>(RealTime, ScaleTo(node, scale, seconds, Ease::InOutSine), Motion::LoopType::Yoyo);
}

void AddPulse(Node& node, float scale, float seconds) {
    AddPulse(node, Vec2{scale}, seconds);
}
