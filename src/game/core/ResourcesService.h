#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "game/content/ResourcesLinksDataSO.h"

#include <set>

class Audio;

/// Loads by address and keeps what it loaded in memory: a level's assets until `Dispose`, the rest for good.
/// What it returns stays valid after that. A template `T` is a record; a failed load throws and keeps nothing.
class ResourcesService {
public:
    ResourcesService(const ResourcesLinksDataSO& linksData, Assets& assets, Audio& audio);

    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view reference) {
        return Keep(_assets.Load<T>(reference), true);
    }

    /// The template of a battle level.
    template <class T>
    std::shared_ptr<const T> LoadResource(int id, bool unloadResourcesOnGameRestart) {
        return Keep(_assets.Load<T>(_linksData.levelsLinks.at(id)), unloadResourcesOnGameRestart);
    }

    template <class T>
    std::shared_ptr<const T> LoadEffect(VFXType type) {
        return Keep(_assets.Load<T>(EffectLink(type)), false);
    }

    const std::string& EffectLink(VFXType type) const { return _linksData.EffectLink(type); }
    ClipHandle LoadClip(std::string_view reference, const Palette& palette = {}, bool cleanOnDispose = true);
    Picture LoadSprite(std::string_view reference, bool cleanOnDispose, const Palette& palette = {});
    AudioClip LoadSound(const std::string& reference);

    /// Lets go of the level's assets.
    void Dispose() { _levelResources.clear(); }

private:
    using Handles = std::set<std::shared_ptr<const void>>;

    template <class T>
    std::shared_ptr<const T> Keep(std::shared_ptr<const T> asset, bool cleanOnDispose) {
        (cleanOnDispose ? _levelResources : _lastingResources).insert(asset);
        return asset;
    }

    const ResourcesLinksDataSO& _linksData;
    Assets& _assets;
    Audio& _audio;
    Handles _levelResources;
    Handles _lastingResources;
};
