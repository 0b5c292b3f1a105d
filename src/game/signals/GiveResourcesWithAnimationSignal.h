#pragma once

#include "game/content/ResourceType.h"

#include <algorithm>
#include <functional>

/// Credits coins or crystals and flies them into their counter. Times are real seconds.
struct GiveResourcesWithAnimationSignal {
    ::ResourceType ResourceType = ::ResourceType::None;
    int Count = 0;
    /// Before the first effect starts.
    float AnimationDelay = 0;
    /// May be empty.
    std::function<void()> OnComplete;

    static constexpr int MaxAdditionalEffectsCount = 12;
    static constexpr int ResourcesPerAdditionalEffect = 200;
    static constexpr float EffectsInterval = 0.05f;
    static constexpr float EffectFlyDuration = 1;

    static constexpr int GetEffectsCount(int count) {
        return std::min(MaxAdditionalEffectsCount, count / ResourcesPerAdditionalEffect) + 1;
    }

    /// From the start of the first effect.
    static constexpr float GetEffectArrivalDelay(int effectIndex) {
        return static_cast<float>(effectIndex) * EffectsInterval + EffectFlyDuration;
    }

    static constexpr float GetAnimationDuration(int count) { return GetEffectArrivalDelay(GetEffectsCount(count)); }
};
