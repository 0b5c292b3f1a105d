#pragma once

#include "game/content/SoundType.h"

#include <array>
#include <string>
#include <vector>

class RecordVisitor;

struct SoundData {
    SoundType type = SoundType::None;
    std::string soundLink;
    float volume = 1;

    void Fields(RecordVisitor& field);
};

/// The clip and the volume of every sound. The lists only sort them for authors.
struct SoundsDataSO {
    std::vector<SoundData> soundsData;
    std::vector<SoundData> environmentSoundsData;
    std::vector<SoundData> musicSoundsData;
    std::vector<SoundData> battleHitSoundsData;
    std::vector<SoundData> skillsSoundsData;

    void Fields(RecordVisitor& field);

    /// The lists with their keys.
    std::array<std::pair<std::string_view, const std::vector<SoundData>*>, 5> Lists() const;
    /// Null for a type that has no row. In checked content only `None` has none.
    const SoundData* Find(SoundType type) const;
};
