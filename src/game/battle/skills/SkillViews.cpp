#include "game/battle/skills/SkillViews.h"

#include "engine/scene/Scene.h"
#include "game/battle/level/LevelViewController.h"
#include "game/core/Amounts.h"
#include "game/core/SharedData.h"

// Damage and healing are shares of a unit's full health, and later effects wait on game time.

namespace {

/// For the effects that stun or slow; only a potion and poison make use of their damage factor.
constexpr float StatusDamageMultiplier = 1.5f;
constexpr float FullSpeed = 1;
constexpr float UntilRemoved = 0;

void Hurt(CharacterController& unit, float share) {
    unit.ApplyDamage(unit.StartHealth() * share);
}

/// Pins the enemies down for a while. Its end frees only those that it pinned and that nothing else holds.
class ArrowSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    struct Pinned {
        Weak<CharacterController> enemy;
        CharacterController::StunId stun = 0;
    };

    void Fire() override {
        std::vector<Pinned> pinned;
        for (CharacterController* enemy : Enemies())
            pinned.push_back({enemy, enemy->AddStatusEffect(_skill.statusEffectType, StatusDamageMultiplier, FullSpeed,
                                                            UntilRemoved)});
        _tasks.After(GameSeconds(_skill.duration), [this, pinned = std::move(pinned)] {
            for (const auto& [enemy, stun] : pinned)
                if (enemy && stun)
                    enemy->EndStun(stun);
                else if (enemy)
                    enemy->RemoveStatusEffect(_skill.statusEffectType);
        });
    }
};

/// The bomb: one blow to every enemy.
class FabSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    void Fire() override {
        for (CharacterController* enemy : Enemies())
            Hurt(*enemy, _skill.baseEffectValue);
    }
};

/// Slows the enemies for good.
class SmokeSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    void Fire() override {
        for (CharacterController* enemy : Enemies())
            enemy->AddStatusEffect(_skill.statusEffectType, StatusDamageMultiplier, _skill.baseEffectValue,
                                   UntilRemoved);
    }
};

/// Strengthens the player's units for good.
class PotionSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    void Fire() override {
        for (CharacterController* unit : PlayerUnits())
            unit->AddStatusEffect(_skill.statusEffectType, _skill.baseEffectValue, FullSpeed, UntilRemoved);
    }
};

/// Heals the player's units again and again.
class ShamanSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    static constexpr float HealDelay = 0.5f;
    static constexpr float HealShare = 0.2f;

    void Fire() override {
        const int heals = TruncateToInt(_skill.duration / HealDelay);
        for (CharacterController* unit : PlayerUnits())
            unit->StartPeriodicHealing(heals, HealDelay, unit->StartHealth() * HealShare);
    }
};

/// Strafes the same enemies twice, and then hits their base.
class ZombieHelicopterSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;
    using Targets = std::vector<Weak<CharacterController>>;

    static constexpr float SecondPassDelay = 3;
    static constexpr float BaseDamageShare = 0.3f;

    void Fire() override {
        const CharacterList enemies = Enemies();
        _tasks.Start(Raid({enemies.begin(), enemies.end()}));
    }

    Task Raid(Targets targets) {
        Strafe(targets);
        co_await GameSeconds(SecondPassDelay);
        Strafe(targets);
        if (const LevelViewController* level = _services.sharedData.LevelController) {
            LevelBaseBuilding& base = level->EnemyBaseBuilding();
            base.ApplyDamage(base.StartHealth() * BaseDamageShare);
        }
    }

    void Strafe(const Targets& targets) const {
        for (const Weak<CharacterController>& target : targets)
            if (target)
                Hurt(*target, _skill.baseEffectValue);
    }
};

/// Cripples the enemies, and hits whoever is on the lane at each of its five bounces.
class ZombieWheelSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    /// From the first bounce.
    static constexpr std::array LaterBounces{0.58f, 0.75f, 1.08f, 1.58f};
    static constexpr float SharePerBounce = 0.2f;
    static constexpr float LimpSpeed = 0.3f;

    void Fire() override {
        for (CharacterController* enemy : Enemies()) {
            Hurt(*enemy, _skill.baseEffectValue * SharePerBounce);
            enemy->AddStatusEffect(_skill.statusEffectType, StatusDamageMultiplier, LimpSpeed, UntilRemoved);
        }
        for (const float delay : LaterBounces)
            _tasks.After(GameSeconds(delay), [this] { Bounce(); });
    }

    void Bounce() const {
        for (CharacterController* enemy : Enemies()) {
            Hurt(*enemy, _skill.baseEffectValue * SharePerBounce);
            ShakeCamera();
        }
    }
};

/// Stings and poisons the enemies.
class MosquitoCloudSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    static constexpr float PoisonShare = 0.35f;

    void Fire() override {
        for (CharacterController* enemy : Enemies()) {
            Hurt(*enemy, _skill.baseEffectValue);
            enemy->AddStatusEffect(_skill.statusEffectType, enemy->StartHealth() * PoisonShare, FullSpeed,
                                   _skill.duration);
        }
    }
};

/// Batters the enemies and washes them half the way home.
class WaveSkillView : public SkillViewBase {
    using SkillViewBase::SkillViewBase;

    static constexpr float WayLeft = 0.5f;
    static constexpr float KnockBackDuration = 0.35f;

    void Fire() override {
        for (CharacterController* enemy : Enemies()) {
            Hurt(*enemy, _skill.baseEffectValue);
            enemy->KnockBack(WayLeft, KnockBackDuration);
        }
    }
};

} // namespace

SkillViewBase& CreateSkillView(const BattleServices& services, const Skill& skill) {
    Node& node = services.scene.World().AddInactiveChild("Skill");
    switch (skill.type) {
    case SkillType::Arrows: return node.Add<ArrowSkillView>(services, skill);
    case SkillType::Fab: return node.Add<FabSkillView>(services, skill);
    case SkillType::Smoke: return node.Add<SmokeSkillView>(services, skill);
    case SkillType::Potion: return node.Add<PotionSkillView>(services, skill);
    case SkillType::Shaman: return node.Add<ShamanSkillView>(services, skill);
    case SkillType::ZombieHelicopter: return node.Add<ZombieHelicopterSkillView>(services, skill);
    case SkillType::ZombieWheel: return node.Add<ZombieWheelSkillView>(services, skill);
    case SkillType::MosquitoCloud: return node.Add<MosquitoCloudSkillView>(services, skill);
    case SkillType::Wave: return node.Add<WaveSkillView>(services, skill);
    }
    throw std::invalid_argument("Unknown skill type");
}
