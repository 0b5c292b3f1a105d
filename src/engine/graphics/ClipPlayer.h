#pragma once

#include "engine/assets/Clip.h"
#include "engine/base/FrameClock.h"
#include "engine/graphics/Sprite.h"

/// Plays the sequences of a clip, with the art's origin at the node's. The pose is worked out from the clock when it is
/// drawn, so stepping costs nothing, and a sequence runs on while the node is inactive.
/// Until something is played, it shows the first frame of the first sequence.
class ClipPlayer : public Drawable {
public:
    explicit ClipPlayer(Node& node, ClipHandle clip = {}, TimeBase timeBase = TimeBase::Game);

    /// Null when there is none. The palette is chosen when the clip is loaded.
    const ClipHandle& GetClip() const { return _clip; }
    /// Stops, at the first frame of the first sequence.
    void SetClip(ClipHandle clip);

    /// Starts a sequence anew, at a share of its length. False, and nothing changes, when there is no such sequence.
    bool Play(int sequence, float normalizedTime = 0);
    bool Play(std::string_view name, float normalizedTime = 0);
    /// Holds the pose. Does nothing unless it is playing.
    void Pause();
    /// Does nothing unless it is paused.
    void Resume();
    /// Holds the pose for good.
    void Stop();
    /// False while paused, and once a sequence that does not loop has reached its end.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

    int Sequence() const { return _sequence; }
    /// From 0 to `FrameCount`, and between whole frames too.
    float Frame() const;
    /// Of the current sequence; 0 without a clip.
    int FrameCount() const;
    /// The clip's own frames per second; 0 without a clip.
    float FrameRate() const { return _clip ? _clip->frameRate : 0; }

    /// A negative scale counts as 0.
    void SetRateScale(float scale);
    /// Off at first: a sequence then holds its last pose.
    void SetLooping(bool looping);

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    void SetAlpha(float alpha) { _tint.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    /// Local units per SVG unit; `WorldArtScale` at first, and about 1 on the canvas.
    void SetArtScale(float scale) { _artScale = scale; }

    void Draw(DrawContext& context) override;

private:
    enum class State { Stopped, Playing, Paused };

    /// Counts on from the present frame, ahead of a change in how time passes.
    void Rebase();

    const FrameClock& _clock;
    ClipHandle _clip;
    TimeBase _timeBase;
    State _state = State::Stopped;
    int _sequence = 0;
    /// It stood at `_baseFrame` at `_baseTime`.
    float _baseFrame = 0;
    double _baseTime = 0;
    float _rateScale = 1;
    bool _looping = false;
    bool _flipX = false;
    Color _tint = White;
    float _artScale = WorldArtScale;
    std::vector<Affine> _pose;
};
