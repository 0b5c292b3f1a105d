/*
 * Works out where the pieces of a clip stand at a given frame. `Pose` asks each joint's track for
 * its transform, the track reads its channels, and each channel blends between the two keys around
 * the frame.
 */
#include "engine/assets/Clip.h"

#include <numbers>

namespace {

// At `t` = 0.5, `In` gives 0.25 and `Out` 0.75. `Step` stays at 0, so the old value holds until
// the next key's frame.
float Eased(ClipChannel::Ease ease, float t) {
    using enum ClipChannel::Ease;
    switch (ease) {
    case Smooth: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
    case In: return t * t;
    case Out: return t * (2 - t);
    case Step: return 0;
    case Linear: break;
    }
    return t;
}

} // namespace

float ClipChannel::Blend(float frame) const {
    // Needs at least one key. The key found lies strictly after the frame, so the division below
    // is never by zero. Of two keys on one frame the later wins, which makes a jump.
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return frame < key.frame; });
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

Affine ClipTrack::TransformAt(float frame, Vec2 pivot) const {
    const Vec2 stretch = scale.At(frame, 1) * Vec2{scaleX.At(frame, 1), scaleY.At(frame, 1)};
    Affine transform = Affine::From(pivot + Vec2{x.At(frame, 0), -y.At(frame, 0)}, -rotate.At(frame, 0), stretch);
    // Keeps the pivot in place under turning and scaling. With a pivot at x = 10 and a scale of 2,
    // the origin becomes 10 - 20 = -10, and 10 maps to 2 * 10 - 10 = 10.
    transform.origin -= transform.Turn(pivot);
    return transform;
}

void ClipSequence::Pose(float frame, std::vector<Affine>& transforms) const {
    transforms.clear();
    // A parent stands earlier in the list, so its transform is already there to build on.
    for (const Joint& joint : joints) {
        const Affine own = joint.track.TransformAt(frame, joint.pivot);
        transforms.push_back(joint.parent == NoParent ? own : transforms[joint.parent] * own);
    }
}

std::optional<int> Clip::Find(std::string_view name) const {
    for (int i = static_cast<int>(sequences.size()) - 1; i >= 0 && !name.empty(); --i)
        if (sequences[i].name == name)
            return i;
    return {};
}
