#pragma once

#include <string>

class RecordVisitor;

/// A skill's animation. Its frames are those of the back clip.
struct SkillTemplate {
    /// How long it takes to fade in, and out.
    static constexpr int FadeFrames = 10;

    /// Behind the units, and before them.
    std::string backClip;
    std::string frontClip;
    /// When the skill takes effect.
    int fireFrame = 0;
    int endFrame = 0;

    void Fields(RecordVisitor& field);

    /// The fade ends one frame before `endFrame`.
    int FadeOutFrame() const { return endFrame - 1 - FadeFrames; }
};
