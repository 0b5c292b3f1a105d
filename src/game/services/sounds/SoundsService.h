#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/tasks/TaskScope.h"
#include "game/content/SoundsDataSO.h"
#include "game/services/sounds/CrowdThinning.h"

#include <deque>
#include <map>
#include <optional>

class ResourcesService;
class SharedData;
class SignalBus;
struct Runtime;

/// Plays the game's effects from a pool of sources, and a battle's two loops: the stage's ambience and a tune.
class SoundsService {
public:
    SoundsService(const SoundsDataSO& soundsData, ResourcesService& resourcesService, const SharedData& sharedData,
                  SignalBus& signalBus, Audio& audio, Runtime& runtime);

    void Init();
    void Dispose();

    /// A sound that cannot be played is logged, and takes no source. A source is free again when its clip has
    /// played to the end. The loops step back under the calls that begin and end a battle, and a train of enemy
    /// waves is announced once: a wave's horn is left out when the wave before came less than `WaveTrainGap`
    /// seconds of game time earlier. A crowd of one of the battle's blows, shots and landings is thinned out.
    void PlaySound(SoundType type, bool randomPitch = false);
    /// Starts both loops, silently if the music is switched off. The tune is never the one of the battle before.
    void PlayMusic();
    /// Fades both loops out over `MusicFadeOut` seconds.
    void StopMusic();
    void SwitchMusic(bool isOn);

    static constexpr double WaveTrainGap = 2.5;
    static constexpr float MusicFadeOut = 0.5f;

    int SourceCount() const { return static_cast<int>(_sources.size()); }
    int IdleSourceCount() const { return static_cast<int>(_audioSourcesPool.size()); }
    const AudioSource& AmbienceSource() const { return _ambienceSource; }
    const AudioSource& MusicSource() const { return _musicSource; }

private:
    /// Whether it is a wave's horn that the train it belongs to has already sounded. Counts the wave.
    bool FollowsAWave(SoundType type);
    bool IsBattleHit(SoundType type) const;
    AudioClip LoadAudioClip(SoundType type);
    float VolumeOf(SoundType type) const;
    void SpawnNewAudioSource();

    const SoundsDataSO& _soundsData;
    ResourcesService& _resourcesService;
    const SharedData& _sharedData;
    SignalBus& _signalBus;
    Audio& _audio;
    Runtime& _runtime;

    std::map<SoundType, AudioClip> _soundsMap;
    std::deque<AudioSource> _sources;
    std::deque<AudioSource*> _audioSourcesPool;
    AudioSource _ambienceSource;
    AudioSource _musicSource;
    SoundType _musicTrack = SoundType::None;
    /// Of game time.
    std::optional<double> _lastWave;
    CrowdThinning _crowdThinning;
    /// Of the sounds' own, as the crowd thinning's: the battle's dodges and critical hits draw from the game's numbers,
    /// which must not move on with what is heard, nor with the sound switch.
    Random _pitches{1};
    Subscriptions _subscriptions;
    TaskScope _tasks;
};
