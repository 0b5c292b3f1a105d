/*
 * Plays a clip's sequences by working out the frame from the clock rather than counting draws. The
 * position is a base frame plus the time since a base moment, times the rate. Whatever changes
 * rate, looping or state midway calls `Rebase` first, so that the position does not jump. `Draw`
 * poses the joints at that frame and draws the pieces on them.
 */
#include "engine/graphics/ClipPlayer.h"

#include "engine/graphics/DrawContext.h"
#include "engine/scene/Runtime.h"

ClipPlayer::ClipPlayer(Node& node, ClipHandle clip, TimeBase timeBase)
    : Drawable(node), _clock(GetRuntime().clock), _clip(std::move(clip)), _timeBase(timeBase) {}

void ClipPlayer::SetClip(ClipHandle clip) {
    _clip = std::move(clip);
    _state = State::Stopped;
    _sequence = 0;
    _baseFrame = 0;
}

bool ClipPlayer::Play(int sequence, float normalizedTime) {
    if (!_clip || sequence < 0 || sequence >= std::ssize(_clip->sequences))
        return false;
    _sequence = sequence;
    _state = State::Playing;
    // A start of 0.25 in a sequence of 40 frames begins at frame 10.
    _baseFrame = std::clamp(normalizedTime, 0.0f, 1.0f) * FrameCount();
    _baseTime = _clock.Now(_timeBase);
    return true;
}

bool ClipPlayer::Play(std::string_view name, float normalizedTime) {
    // An unknown name becomes -1, which the other `Play` refuses, leaving what was playing
    // untouched.
    return _clip && Play(_clip->Find(name).value_or(-1), normalizedTime);
}

void ClipPlayer::Pause() {
    if (!IsPlaying())
        return;
    Rebase();
    _state = State::Paused;
}

void ClipPlayer::Resume() {
    if (!IsPaused())
        return;
    // `Frame` holds still while paused, so this only moves the base time, and the length of the
    // pause is not played.
    Rebase();
    _state = State::Playing;
}

void ClipPlayer::Stop() {
    Rebase();
    _state = State::Stopped;
}

bool ClipPlayer::IsPlaying() const {
    // A sequence that has run out without looping no longer counts as playing, though its state is
    // unchanged.
    return _state == State::Playing && (_looping || Frame() < FrameCount());
}

float ClipPlayer::Frame() const {
    if (_state != State::Playing)
        return _baseFrame;
    // From base frame 10, half a second at rate 24 and scale 2 reaches 34; of 30 frames, looping
    // gives 4 and otherwise it holds at 30.
    const double frame = _baseFrame + (_clock.Now(_timeBase) - _baseTime) * FrameRate() * _rateScale;
    const double count = FrameCount();
    return static_cast<float>(_looping ? std::fmod(frame, count) : std::min(frame, count));
}

int ClipPlayer::FrameCount() const {
    return _clip ? _clip->sequences[_sequence].frames : 0;
}

void ClipPlayer::SetRateScale(float scale) {
    // Time already passed must be counted at the old rate before the new one is set.
    Rebase();
    _rateScale = std::max(scale, 0.0f);
}

void ClipPlayer::SetLooping(bool looping) {
    Rebase();
    _looping = looping;
}

void ClipPlayer::Draw(DrawContext& context) {
    if (!_clip || _tint.a <= 0)
        return;
    const ClipSequence& sequence = _clip->sequences[_sequence];
    const float frame = Frame();
    sequence.Pose(frame, _pose);
    DrawContext art = context.Transformed(Affine::From({0, 0}, 0, {_flipX ? -_artScale : _artScale, _artScale}));
    for (const ClipSequence::Piece& piece : sequence.pieces) {
        const float opacity = sequence.joints[piece.joint].track.opacity.At(frame, piece.restOpacity);
        art.DrawPicture(piece.picture, _pose[piece.joint], piece.largestScale, WithAlpha(_tint, _tint.a * opacity));
    }
}

void ClipPlayer::Rebase() {
    // The frame must be read first, since it is measured from the old base time.
    _baseFrame = Frame();
    _baseTime = _clock.Now(_timeBase);
}
