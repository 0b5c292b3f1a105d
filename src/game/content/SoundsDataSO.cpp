/*
 * Names the fields of the sound catalogue for a `RecordVisitor` and looks a sound up across its
 * five lists. `Find` and the content checks go through `Lists`, so a new list belongs both there
 * and in `Fields`.
 */
#include "game/content/SoundsDataSO.h"

#include "engine/base/RecordVisitor.h"

void SoundData::Fields(RecordVisitor& field) {
    field("type", type);
    field("soundLink", soundLink);
    field("volume", volume);
}

void SoundsDataSO::Fields(RecordVisitor& field) {
    field("soundsData", soundsData);
    field("environmentSoundsData", environmentSoundsData);
    field("musicSoundsData", musicSoundsData);
    field("battleHitSoundsData", battleHitSoundsData);
    field("skillsSoundsData", skillsSoundsData);
}

// The pointers lead into this object, so they must not outlive it.
std::array<std::pair<std::string_view, const std::vector<SoundData>*>, 5> SoundsDataSO::Lists() const {
    return {{{"soundsData", &soundsData},
             {"environmentSoundsData", &environmentSoundsData},
             {"musicSoundsData", &musicSoundsData},
             {"battleHitSoundsData", &battleHitSoundsData},
             {"skillsSoundsData", &skillsSoundsData}}};
}

// Searches in the order of `Lists`, and the first match wins. The result points into a vector and
// dangles once that vector reallocates.
const SoundData* SoundsDataSO::Find(SoundType type) const {
    for (const auto& [name, list] : Lists())
        if (const auto sound = std::ranges::find(*list, type, &SoundData::type); sound != list->end())
            return &*sound;
    return nullptr;
}
