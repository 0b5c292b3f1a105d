#include "engine/audio/Speakers.h"

#include <SDL.h>

Speakers::Speakers(Log& log) : _log(log), _opener(&Speakers::Open, this) {}

Speakers::~Speakers() {
    _opener.join();
    SDL_AudioQuit();
    _libraryReports.WriteTo(_log);
}

void Speakers::Poll() {
    // What the library said on its way to the outcome comes before it.
    Outcome missing = Outcome::Missing;
    const bool tell = _outcome.compare_exchange_strong(missing, Outcome::Told);
    _libraryReports.WriteTo(_log);
    if (tell)
        _log.Info("There is no sound device, so the game plays silently");
}

void Speakers::Open() {
    _outcome = OpenDevice() ? Outcome::Open : Outcome::Missing;
    // SDL keeps a thread's error text until it is told that the thread is done with it.
    SDL_TLSCleanup();
}

bool Speakers::OpenDevice() {
    // Unlike SDL_InitSubSystem, this shares no counters with the main thread.
    if (SDL_AudioInit(nullptr) != 0)
        return false;
    SDL_AudioSpec format{
        .freq = Mixer::Rate, .format = AUDIO_F32SYS, .channels = 2, .samples = BlockFrames, .userdata = this};
    format.callback = [](void* speakers, Uint8* bytes, int count) {
        static_cast<Speakers*>(speakers)->_mixer.Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
    };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device)
        SDL_PauseAudioDevice(device, 0);
    return device != 0;
}
