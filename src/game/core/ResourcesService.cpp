/*
 * Loads through `Assets` and `Audio`, and keeps shared handles to clips and pictures so that they
 * outlast their users.
 */
#include "game/core/ResourcesService.h"

#include "engine/audio/Audio.h"

ResourcesService::ResourcesService(const ResourcesLinksDataSO& linksData, Assets& assets, Audio& audio)
    : _linksData(linksData), _assets(assets), _audio(audio) {}

ClipHandle ResourcesService::LoadClip(std::string_view reference, const Palette& palette, bool cleanOnDispose) {
    return Keep(_assets.LoadClip(reference, palette), cleanOnDispose);
}

Picture ResourcesService::LoadSprite(std::string_view reference, bool cleanOnDispose, const Palette& palette) {
    Picture picture = _assets.LoadPicture(reference, palette);
    // `lock()` yields the owning handle, which the set needs to keep the picture's asset alive.
    Keep(picture.Lifetime().lock(), cleanOnDispose);
    return picture;
}

AudioClip ResourcesService::LoadSound(const std::string& reference) {
    // Sounds bypass `Keep`, so `Dispose` does not touch them.
    return _audio.Load(reference);
}
