/*
 * Builds the motions that tweens play on a node. They all go through Step: a begin function reads
 * the node's state and returns the function that sets the node for a given progress. That function
 * works from the stored start and not from the last frame's value, so rounding does not add up.
 * Curves and shakes work out their points once, at the beginning, and then look up places among
 * them.
 */
#include "engine/scene/NodeMotions.h"

#include "engine/scene/Scene.h"

namespace {

/// A step whose `begin(node)` returns the function `apply(node, progress)`.
template <class Begin>
Motion Step(Node& node, float seconds, Ease ease, Begin begin) {
    // The node is held weakly and checked both at the beginning and on each call, so a motion may
    // outlive it and then does nothing.
    return Motion(seconds, ease, [target = Weak(node), begin]() -> Motion::Apply {
        if (!target)
            return [](float) {};
        return [target, apply = begin(*target)](float t) {
            if (target)
                apply(*target, t);
        };
    });
}

template <class Value>
Value Blend(Value start, Value end, float t) {
    // Rounding could leave the sum just off the end, so 1 returns the end itself.
    return t == 1 ? end : start + (end - start) * t;
}

template <class Value, class Get>
Motion PropertyTo(Node& node, Get get, void (Node::*set)(Value), Value end, float seconds, Ease ease) {
    return Step(node, seconds, ease, [=](Node& target) {
        return [=, start = std::invoke(get, target)](Node& moved, float t) { (moved.*set)(Blend(start, end, t)); };
    });
}

/// The point at a share of a list of values that are evenly spaced in time.
Vec2 Along(const std::vector<Vec2>& points, float t) {
    // Five points and t = 0.6 give place 2.4: 0.4 of the way from the third to the fourth. The cap
    // on the index lets t = 1 finish on the last pair; the list needs at least two points.
    const float place = std::clamp(t, 0.0f, 1.0f) * (points.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), points.size() - 2);
    return Blend(points[index], points[index + 1], place - index);
}

std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points, int subdivisions) {
    const auto point = [&](int index) { return points[std::clamp<int>(index, 0, points.size() - 1)]; };
    std::vector<Vec2> line;
    for (int segment = 0; segment + 1 < std::ssize(points); ++segment) {
        const Vec2 a = point(segment - 1), b = point(segment), c = point(segment + 1), d = point(segment + 2);
        for (int step = 0; step < subdivisions; ++step) {
            const float t = static_cast<float>(step) / subdivisions;
            const Vec2 square = 2.0f * a - 5.0f * b + 4.0f * c - d, cube = 3.0f * (b - c) + d - a;
            // At t = 0 this is b. The segment's end c is left to the next segment, or to the line
            // after the loops: three points with 4 subdivisions make 9.
            line.push_back(b + 0.5f * t * (c - a + t * (square + t * cube)));
        }
    }
    line.push_back(points.back());
    return line;
}

/// The point at a share of a line's length.
Vec2 AlongLength(const std::vector<Vec2>& line, float t) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    // Going by length keeps the speed even where the line's points are not: with stretches of 3
    // and 1, t = 0.5 leaves 2, two thirds into the first.
    float left = length * t;
    for (std::size_t i = 1; i < line.size() && t < 1; ++i) {
        const float stretch = glm::distance(line[i - 1], line[i]);
        if (left < stretch)
            return Blend(line[i - 1], line[i], left / stretch);
        left -= stretch;
    }
    return line.back();
}

/// The offsets that a shake swings through, from rest to rest.
std::vector<Vec2> Swings(Random& random, const ShakeSettings& settings) {
    // Vibrato 10 over 0.5 seconds makes 5: four swings between two rests, fading by shares 1, 0.8,
    // 0.6 and 0.4. The minimum of 2 leaves at least one swing.
    const int count = std::max(2, static_cast<int>(settings.vibrato * settings.seconds));
    std::vector<Vec2> swings{Vec2{0}};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        const float share = settings.fadeOut ? 1 - static_cast<float>(i) / count : 1;
        swings.push_back(DirectionOf(angle) * settings.strength * share);
        angle += 180 + random.Range(-settings.randomness, settings.randomness);
    }
    swings.emplace_back(0);
    return swings;
}

} // namespace

Motion MoveTo(Node& node, Vec2 position, float seconds, Ease ease) {
    return PropertyTo(node, &Node::Position, &Node::SetPosition, position, seconds, ease);
}

Motion MoveXTo(Node& node, float x, float seconds, Ease ease) {
    const auto getX = [](Node& target) { return target.Position().x; };
    // Writes x alone, so that it can run beside a motion of y.
    return PropertyTo(node, getX, &Node::SetX, x, seconds, ease);
}

Motion MoveYTo(Node& node, float y, float seconds, Ease ease) {
    const auto getY = [](Node& target) { return target.Position().y; };
    return PropertyTo(node, getY, &Node::SetY, y, seconds, ease);
}

Motion MoveBy(Node& node, Vec2 offset, float seconds, Ease ease) {
    return Step(node, seconds, ease, [=](Node& target) {
        return [=, start = target.Position()](Node& moved, float t) { moved.SetPosition(start + offset * t); };
    });
}

Motion ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease) {
    return PropertyTo<Vec2>(node, &Node::Scale, &Node::SetScale, scale, seconds, ease);
}

Motion ScaleTo(Node& node, float scale, float seconds, Ease ease) {
    return ScaleTo(node, Vec2{scale}, seconds, ease);
}

Motion RotateTo(Node& node, float degrees, float seconds, Ease ease) {
    // Blends plain numbers and takes no shorter way round: from 350 to 10 it turns back by 340.
    return PropertyTo(node, &Node::Rotation, &Node::SetRotation, degrees, seconds, ease);
}

Motion RotateBy(Node& node, float degrees, float seconds, Ease ease) {
    return Step(node, seconds, ease, [=](Node& target) {
        return [=, start = target.Rotation()](Node& moved, float t) { moved.SetRotation(start + degrees * t); };
    });
}

Motion FadeTo(Node& node, float opacity, float seconds, Ease ease) {
    return PropertyTo(node, &Node::Opacity, &Node::SetOpacity, opacity, seconds, ease);
}

Motion JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds, Ease ease) {
    return Step(node, seconds, ease, [=](Node& target) {
        return [=, start = target.Position()](Node& moved, float t) {
            // A jump is a parabola that peaks halfway: with 2 jumps, t = 0.25 gives arc 0.5 and
            // the full height. At t = 1 the arc is 0, so the node lands on the position.
            const float arc = glm::fract(t * jumps);
            moved.SetPosition(Blend(start, position, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    });
}

Motion FollowCurve(Node& node, std::vector<Vec2> points, int subdivisions, float seconds, Ease ease) {
    return Step(node, seconds, ease, [=](Node& target) {
        // The curve starts from where the node is now, so the points need not include it.
        std::vector<Vec2> all{target.Position()};
        all.insert(all.end(), points.begin(), points.end());
        return
            [line = CatmullRom(all, subdivisions)](Node& moved, float t) { moved.SetPosition(AlongLength(line, t)); };
    });
}

Motion ShakeRotation(Node& node, const ShakeSettings& settings) {
    // Linear keeps the swings evenly spaced in time. Just the x of a swing turns the node.
    return Step(node, settings.seconds, Ease::Linear, [=](Node& target) {
        return [start = target.Rotation(), swings = Swings(target.GetScene().GetRuntime().random, settings)](
                   Node& moved, float t) { moved.SetRotation(start + Along(swings, t).x); };
    });
}

Motion ShakeScale(Node& node, const ShakeSettings& settings) {
    return Step(node, settings.seconds, Ease::Linear, [=](Node& target) {
        return [start = target.Scale(), swings = Swings(target.GetScene().GetRuntime().random, settings)](
                   Node& moved, float t) { moved.SetScale(start + Along(swings, t)); };
    });
}
