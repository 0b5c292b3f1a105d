/*
 * Plays one-shot effects through pooled sources and runs two looping sources for ambience and
 * music. An effect, asked for directly or by a PlaySoundSignal, passes the filters for the sound
 * switch, wave horns and crowds, then borrows a source that a delayed task hands back. Clips are
 * loaded on first use and cached by type. Init must run before signals are heard or the loops
 * repeat, and Dispose ends both the pending tasks and the subscription.
 */
#include "game/services/sounds/SoundsService.h"

#include "engine/base/SignalBus.h"
#include "engine/scene/Runtime.h"
#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/signals/EffectSignals.h"

SoundsService::SoundsService(const SoundsDataSO& soundsData, ResourcesService& resourcesService,
                             const SharedData& sharedData, SignalBus& signalBus, Audio& audio, Runtime& runtime)
    : _soundsData(soundsData), _resourcesService(resourcesService), _sharedData(sharedData), _signalBus(signalBus),
      _audio(audio), _runtime(runtime), _ambienceSource(audio), _musicSource(audio), _tasks(runtime.scheduler) {}

void SoundsService::Init() {
    constexpr int SourcesAhead = 10;
    for (int i = 0; i < SourcesAhead; ++i)
        SpawnNewAudioSource();
    _ambienceSource.SetLoop(true);
    _musicSource.SetLoop(true);
    _subscriptions += _signalBus.Subscribe<PlaySoundSignal>(
        [this](const PlaySoundSignal& signal) { PlaySound(signal.SoundType, signal.RandomizePitch); });
}

void SoundsService::Dispose() {
    _tasks.Cancel();
    _subscriptions.Clear();
}

void SoundsService::PlaySound(SoundType type, bool randomPitch) {
    constexpr float LowestPitch = 0.8f, HighestPitch = 1.2f;
    // The wave check comes last because it records the wave: with sounds off, or for None, it is
    // not reached and the wave's time stays as it was.
    if (!_sharedData.SaveData.sounds || type == SoundType::None || FollowsAWave(type))
        return;
    // Crowds are judged in real time, unlike waves, so a faster game does not let more hits
    // through.
    const std::optional<float> gain =
        IsBattleHit(type) ? _crowdThinning.Admit(type, _runtime.clock.Now(TimeBase::Real)) : 1.0f;
    if (!gain)
        return;
    _runtime.log.Info("Playing sound {}", ToString(type));
    const AudioClip clip = LoadAudioClip(type);
    if (!clip)
        return;

    // The ten sources made by Init are a start, not a limit; the pool grows whenever all are busy.
    if (_audioSourcesPool.empty())
        SpawnNewAudioSource();
    AudioSource* source = _audioSourcesPool.front();
    // Off the list while it plays, so no other effect can take it before the task below returns
    // it.
    _audioSourcesPool.pop_front();
    source->SetClip(clip);
    source->SetVolume(VolumeOf(type) * *gain);
    source->SetPitch(randomPitch ? _pitches.Range(LowestPitch, HighestPitch) : 1);
    source->SetCall(type == SoundType::BattleBegin || type == SoundType::Victory || type == SoundType::Defeat);
    source->Play();
    // Sound plays on in a pause and at its own speed under a faster game: only its pitch changes its length.
    _tasks.After(RealSeconds(clip.Length() / source->Pitch()), [this, source] {
        source->SetClip({});
        _audioSourcesPool.push_back(source);
    });
}

void SoundsService::PlayMusic() {
    using enum SoundType;
    std::vector<SoundType> tracks{Music1, Music2, Music3, Music4};
    // Before the first battle the track is None, which removes nothing and leaves all four to pick
    // from.
    std::erase(tracks, _musicTrack);
    _musicTrack = _runtime.random.Pick(tracks);
    _ambienceSource.SetClip(LoadAudioClip(_sharedData.CurStage().soundType));
    _musicSource.SetClip(LoadAudioClip(_musicTrack));
    // Needs the new _musicTrack for its volume, and comes before Play so that switched-off music
    // is silent from its first moment.
    SwitchMusic(_sharedData.SaveData.music);
    _ambienceSource.Play();
    _musicSource.Play();
}

void SoundsService::StopMusic() {
    _ambienceSource.FadeOut(MusicFadeOut);
    _musicSource.FadeOut(MusicFadeOut);
}

// Changes volumes only. The loops run on at 0, so switching back on resumes them midway and not
// from the start.
void SoundsService::SwitchMusic(bool isOn) {
    _ambienceSource.SetVolume(isOn ? VolumeOf(_sharedData.CurStage().soundType) : 0);
    _musicSource.SetVolume(isOn ? VolumeOf(_musicTrack) : 0);
}

bool SoundsService::FollowsAWave(SoundType type) {
    if (type != SoundType::EnemySpawn)
        return false;
    const double now = _runtime.clock.Now(TimeBase::Game);
    // Records each wave that gets here, even one whose horn is left out, so the gap is counted
    // from the previous wave and not the last horn. Waves at 0, 2 and 4 seconds sound only the
    // first; a gap of exactly 2.5 sounds again.
    const std::optional<double> previous = std::exchange(_lastWave, now);
    return previous && now - *previous < WaveTrainGap;
}

bool SoundsService::IsBattleHit(SoundType type) const {
    const auto& hits = _soundsData.battleHitSoundsData;
    return std::ranges::find(hits, type, &SoundData::type) != hits.end();
}

AudioClip SoundsService::LoadAudioClip(SoundType type) {
    // The entry is kept even if loading fails, so a missing sound is looked up once, though each
    // further request logs the error again.
    const auto [entry, isNew] = _soundsMap.try_emplace(type);
    if (const SoundData* row = isNew ? _soundsData.Find(type) : nullptr)
        entry->second = _resourcesService.LoadSound(row->soundLink);
    if (!entry->second)
        _runtime.log.Error("Sound {} cannot be played", ToString(type));
    return entry->second;
}

float SoundsService::VolumeOf(SoundType type) const {
    const SoundData* row = _soundsData.Find(type);
    return row ? row->volume : 0;
}

void SoundsService::SpawnNewAudioSource() {
    // A deque does not move its elements when it grows at the end, so the pointers held by the
    // pool and by pending tasks stay valid.
    _audioSourcesPool.push_back(&_sources.emplace_back(_audio));
}
