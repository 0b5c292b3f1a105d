#include "engine/audio/Speakers.h"

#include <SDL.h>

Speakers::Speakers() : _opener(&Speakers::Open, this) {}

Speakers::~Speakers() {
    _opener.join();
    SDL_AudioQuit();
}

void Speakers::Open() {
    // Unlike SDL_InitSubSystem, this shares no counters with the main thread.
    if (SDL_AudioInit(nullptr) != 0)
        return;
    SDL_AudioSpec format{
        .freq = Mixer::Rate, .format = AUDIO_F32SYS, .channels = 2, .samples = BlockFrames, .userdata = this};
    format.callback = [](void* speakers, Uint8* bytes, int count) {
        static_cast<Speakers*>(speakers)->Fill({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
    };
    if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0))
        SDL_PauseAudioDevice(device, 0);
}

void Speakers::Fill(std::span<Vec2> frames) {
    if (_paused)
        std::ranges::fill(frames, Vec2{0});
    else
        _mixer.Mix(frames);
}
