#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class EquippedSkillContainer;
class SkillContainer;
struct Skill;

/// The page where skills are bought, unblocked after a use, and chosen for the next battle.
class SkillsSubScreen : public MainMenuSubScreenBase {
public:
    SkillsSubScreen(Node& node, const GameServices& services);

private:
    void BuildLayout();
    void Init() override;
    void ReadyAhead() override;
    void OnEnable() override;
    void BuildSkillContainers();
    void UpdateSkillContainers();
    void OnChoseSkillClicked(const Skill& chosenSkill);

    EquippedSkillContainer* _equippedSkillContainer = nullptr;
    Node* _skillsContainersParent = nullptr;
    /// By skill id; made when the page is first shown.
    std::vector<SkillContainer*> _skillContainers;
};
