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

const SoundData* SoundsDataSO::Find(SoundType type) const {
    for (const auto* list :
         {&soundsData, &musicSoundsData, &environmentSoundsData, &battleHitSoundsData, &skillsSoundsData})
        if (const auto sound = std::ranges::find(*list, type, &SoundData::type); sound != list->end())
            return &*sound;
    return nullptr;
}
