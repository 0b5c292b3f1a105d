#pragma once

struct Skill;

/// What the skills controller needs of the button that shows the equipped skill.
class SkillButton {
public:
    /// `skill` is null for an empty slot.
    virtual void Init(bool isSkillsOpened, const Skill* skill) = 0;
    /// Forgets the skill, at the end of a battle.
    virtual void Dispose() = 0;
    virtual void StartBounceAnimation() = 0;

protected:
    ~SkillButton() = default;
};
