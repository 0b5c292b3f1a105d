#pragma once

#include "game/ui/View.h"

struct Skill;

/// The panel that shows the skill chosen for the next battle, or an empty slot.
class EquippedSkillContainer : public View {
public:
    EquippedSkillContainer(Node& node, const GameServices& services);

    /// `skill` may be null.
    void Init(const Skill* skill);

private:
    void BuildLayout();
    void OnEnable() override;
    void OnDisable() override { _skill = nullptr; }
    void UpdateTexts();

    Node* _equippedSkillContainer = nullptr;
    Node* _unequippedSkillContainer = nullptr;
    Image* _chosenSkillImage = nullptr;
    Label* _chosenSkillNameLabel = nullptr;
    Label* _chosenSkillDescriptionLabel = nullptr;

    const Skill* _skill = nullptr;
};
