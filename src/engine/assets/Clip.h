#pragma once

#include "engine/assets/Picture.h"

#include <optional>

/// One value of a piece over the frames of a sequence.
struct ClipChannel {
    enum class Ease { Smooth, Linear, In, Out, Step };

    struct Key {
        float frame = 0;
        float value = 0;
        /// Of the way to this key.
        Ease ease = Ease::Smooth;
    };

    /// By ascending frame.
    std::vector<Key> keys;

    /// The first and last keys hold; `rest` is the value of a channel without keys.
    float At(float frame, float rest) const { return keys.empty() ? rest : Blend(frame); }
    float Blend(float frame) const;
};

/// How one piece moves, as authored: SVG units with y down, and degrees clockwise.
struct ClipTrack {
    ClipChannel x, y, rotate, scale, scaleX, scaleY, opacity;

    /// About a pivot, with y up.
    Affine TransformAt(float frame, Vec2 pivot) const;
};

/// A named movement of a set of pieces.
struct ClipSequence {
    static constexpr int NoParent = -1;

    struct Joint {
        /// An earlier joint.
        int parent = NoParent;
        Vec2 pivot{0};
        ClipTrack track;
    };

    struct Piece {
        Picture picture;
        int joint = 0;
        float restOpacity = 1;
        /// The most that the sequence ever enlarges the piece.
        float largestScale = 1;
    };

    std::string name;
    int frames = 0;
    std::vector<Joint> joints;
    /// In drawing order.
    std::vector<Piece> pieces;

    /// Fills in, for each joint, the transform from the rest pose to the pose at a frame.
    void Pose(float frame, std::vector<Affine>& transforms) const;
};

/// A cut-out animation in one palette; `docs/content.md` describes its file.
struct Clip {
    std::string address;
    /// Frames per second.
    float frameRate = 24;
    /// Never empty.
    std::vector<ClipSequence> sequences;

    /// The index of the last sequence of that name.
    std::optional<int> Find(std::string_view name) const;
    /// The length of a sequence at the clip's own rate.
    float Seconds(int sequence) const { return static_cast<float>(sequences.at(sequence).frames) / frameRate; }
};

using ClipHandle = std::shared_ptr<const Clip>;
