/*
 * Lists the template addresses for a visitor and finds an effect's address by its type.
 */
#include "game/content/ResourcesLinksDataSO.h"

#include "engine/base/RecordVisitor.h"

#include <fmt/format.h>

#include <stdexcept>

void VFXResourceLink::Fields(RecordVisitor& field) {
    field("type", type);
    field("assetLink", assetLink);
}

void ResourcesLinksDataSO::Fields(RecordVisitor& field) {
    field("levelsLinks", levelsLinks);
    field("effectsData", effectsData);
}

// Searches in list order, so the first of two entries with one type wins. The reference points
// into `effectsData` and lasts until that list changes.
const std::string& ResourcesLinksDataSO::EffectLink(VFXType type) const {
    const auto effect = std::ranges::find(effectsData, type, &VFXResourceLink::type);
    if (effect == effectsData.end())
        throw std::out_of_range(fmt::format("There is no template for the effect {}", ToString(type)));
    return effect->assetLink;
}
