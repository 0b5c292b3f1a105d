#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

/// A point or an extent. The world and the canvas have y up; only window pixels have y down.
using Vec2 = glm::vec2;

/// Red, green, blue and straight alpha, each from 0 to 1.
using Color = glm::vec4;

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

inline constexpr Color White = Rgb(0xffffff);
inline constexpr Color Black = Rgb(0x000000);

/// The direction of a vector in degrees, counter-clockwise from +x; 0 for the zero vector.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The unit vector at an angle in degrees, counter-clockwise from +x.
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// An axis-aligned box.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at a share of the box: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 operator*(Vec2 point) const { return origin + Turn(point); }
    /// The transform that applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }
    /// Transforms a direction, which the origin does not move.
    Vec2 Turn(Vec2 direction) const { return x * direction.x + y * direction.y; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The identity when this transform flattens the plane.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0)
            return {};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }

    /// The smallest box around a transformed box.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
};
