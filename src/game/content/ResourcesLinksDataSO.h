#pragma once

#include "game/content/VFXType.h"

#include <string>
#include <vector>

class RecordVisitor;

struct VFXResourceLink {
    VFXType type = VFXType::EnemyDeath;
    std::string assetLink;

    void Fields(RecordVisitor& field);
};

/// The addresses of the templates that no other catalogue names.
struct ResourcesLinksDataSO {
    /// By level id.
    std::vector<std::string> levelsLinks;
    std::vector<VFXResourceLink> effectsData;

    void Fields(RecordVisitor& field);

    /// Throws `std::out_of_range` for a type that has no template.
    const std::string& EffectLink(VFXType type) const;
};
