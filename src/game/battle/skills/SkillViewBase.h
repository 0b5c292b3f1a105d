#pragma once

#include "engine/graphics/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "game/battle/characters/BattleSide.h"
#include "game/battle/level/BattleServices.h"
#include "game/battle/skills/SkillTemplate.h"
#include "game/content/SkillsDataSO.h"

/// A skill in the world: two clips that fade in, take effect at the fire frame, fade out and report their end.
///
/// The clips and the fire frame keep real time, and the fades game time. An effect that comes later goes in `_tasks`:
/// it outlasts the animation, but not the view, which is disposed of with its battle.
class SkillViewBase : public Component {
public:
    /// The node must start inactive.
    SkillViewBase(Node& node, const BattleServices& services, const Skill& skill);

    void UseSkill();
    void DeActive() { SetActive(false); }
    void Dispose() { GetNode().Destroy(); }

    /// Seconds.
    float AnimationDuration() const { return _vectorClipController.GetClip()->Seconds(0); }

protected:
    /// Applies the effect.
    virtual void Fire() = 0;

    /// Copies, and empty when there is no level.
    CharacterList Enemies() const;
    CharacterList PlayerUnits() const;
    /// If the skill has a shake.
    void ShakeCamera() const;

    BattleServices _services;
    const Skill& _skill;

private:
    ClipPlayer& AddLayer(std::string name, const std::string& clip, int sortingOrder);
    Task StartSkillAnimation();

    std::shared_ptr<const SkillTemplate> _template;
    /// The back layer, whose frame rate times the whole animation.
    ClipPlayer& _vectorClipController;
    ClipPlayer& _frontClipController;
};
