/*
 * Nests two nodes: callers place, flip or turn the outer one while the bobbing moves only the
 * inner one.
 */
#include "game/ui/kit/PointingHand.h"

#include "game/ui/kit/Kit.h"
#include "game/ui/kit/LoopingMotion.h"

Node& AddPointingHand(Node& parent, const Placement& placement) {
    constexpr Vec2 Size{120, 150};
    constexpr float Travel = 26;

    Node& holder = parent.AddChild("PointingHand", placement);
    Node& bob = holder.AddChild("Bob");
    // Centred half its height below the node, so the picture's top edge is level with it.
    bob.Create<Image>("Hand", Centered({14, -Size.y / 2}, Size), UiPicture(parent, "guidance/hand"));
    bob.Add<LoopingMotion>(RealTime, Progress(0.45f, Ease::InOutSine, [&bob](float t) { bob.SetY(-Travel * t); }),
                           Motion::LoopType::Yoyo);
    return holder;
}
