/*
 * Uses skills on units in a headless battle and measures what becomes of health, position and
 * state as time runs. Use() writes the effect value and duration into the content's skill record,
 * builds a view from it and starts it. The tests then advance time with Run or RunUntil and
 * compare the result with simple sums on 100 health. Signals are recorded before the skill is
 * used, since the first sound is out before any time has passed.
 */
#include "game/battle/skills/SkillViews.h"

#include "game/signals/EffectSignals.h"
#include "game/signals/SkillSignals.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

/// Plays skills with plain numbers on units of 100 health.
class SkillViews : public BattleFixture {
protected:
    // Seconds from UseSkill to the first effect. The first test measures it, and the others add to
    // it to land just before or after a later hit.
    static constexpr double FireSeconds = 0.9;

    SkillViews() { Build(); }

    SkillViewBase& Use(SkillType type, float effectValue, float duration = 0) {
        // The record is changed in place and before the view is created from it. A second Use of
        // the same type overwrites the first one's numbers.
        Skill& skill = content.skills.skills[static_cast<int>(type)];
        skill.baseEffectValue = effectValue;
        skill.duration = duration;
        SkillViewBase& view = CreateSkillView(services, skill);
        view.UseSkill();
        return view;
    }
};

TEST_F(SkillViews, FireAndEndOnRealTimeEvenInAPause) {
    const CharacterController& enemy = PlaceDummy(true, 2);
    const CharacterController& ally = PlaceDummy(false, -2);
    const auto& sounds = Record<PlaySoundSignal>();
    const auto& shakes = Record<CameraShakeSignal>();
    const auto& ends = Record<EndSkillSignal>();
    // With the battle paused, a skill timed by battle time would never fire, and RunUntil would
    // not see the blow.
    sharedData.SetPaused(true);

    const SkillViewBase& view = Use(SkillType::Fab, 0.6f);
    EXPECT_EQ(sounds.at(0).SoundType, SoundType::Fab);
    EXPECT_NEAR(RunUntil([&] { return enemy.Health() < 100; }), FireSeconds, 0.03);
    // An effect value of 0.6 takes 60 of the 100 health.
    EXPECT_NEAR(enemy.Health(), 40, 0.01);
    EXPECT_EQ(ally.Health(), 100);
    EXPECT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(view.GetNode().Opacity(), 0.05f);

    // The second wait starts where the first ended, so FireSeconds is added to get the time since
    // use. The end comes a thirtieth of a second before the animation's full length.
    EXPECT_NEAR(FireSeconds + RunUntil([&] { return !ends.empty(); }), view.AnimationDuration() - 1.0 / 30, 0.06);
    EXPECT_FALSE(view.IsActive());
}

TEST_F(SkillViews, ArrowsPinTheEnemiesForTheDuration) {
    const CharacterController& enemy = Place(Melee, true, 4);
    Use(SkillType::Arrows, 0, 6);
    // Waiting for the stun first makes the next measurement start at the pin itself, not at the
    // use of the skill.
    RunUntil([&] { return enemy.State() == CharacterStateType::Stunned; });
    EXPECT_NEAR(RunUntil([&] { return enemy.State() != CharacterStateType::Stunned; }), 6, 0.04);
}

TEST_F(SkillViews, ArrowsFreeOnlyTheEnemiesThatTheyStillPin) {
    const CharacterController& pinned = Place(Melee, true, 4);
    CharacterController& pushed = Place(Melee, true, 5);
    const CharacterController& held = PlaceDummy(true, 6);
    Use(SkillType::Arrows, 0, 2);
    Run(FireSeconds + 0.5);
    pushed.KnockBack(0, 3);
    // The clock now stands at 0.9 + 0.5 + 1.4 = 2.8 seconds, just before the pins of 2 seconds end
    // at 2.9. The late unit therefore leaves its base while the others are about to be freed, and
    // its state must survive that.
    Run(1.4);
    const CharacterController& late = Spawn(Melee, true);
    RunUntil([&] { return pinned.State() != CharacterStateType::Stunned; });
    EXPECT_EQ(late.State(), CharacterStateType::ExitBase);
    EXPECT_EQ(pushed.State(), CharacterStateType::Knockback);
    EXPECT_EQ(held.State(), CharacterStateType::Stunned);
}

TEST_F(SkillViews, SmokeSlowsTheEnemies) {
    const CharacterController& enemy = Place(Melee, true, 4);
    Use(SkillType::Smoke, 0.25f);
    // One second is past FireSeconds, so both positions are taken under the smoke. Enemies walk
    // towards lower x, which makes the difference positive.
    Run(1);
    const float x = enemy.Position().x;
    Run(2);
    EXPECT_NEAR(x - enemy.Position().x, 1, 0.1);
}

TEST_F(SkillViews, PotionStrengthensThePlayersUnits) {
    const CharacterController& enemy = PlaceDummy(true, 3);
    Place(Melee, false, -1);
    Use(SkillType::Potion, 3);
    RunUntil([&] { return enemy.Health() < 100; });
    EXPECT_NEAR(enemy.Health(), 70, 0.01);
}

TEST_F(SkillViews, ShamanHealsTwicePerWholeSecond) {
    CharacterController& ally = PlaceDummy(false, -2);
    ally.ApplyDamage(90);
    // 1.7 seconds hold one whole second, hence two heals: 10 + 2 × 30 = 70. The effect value is 0,
    // so the 30 does not come from it.
    Use(SkillType::Shaman, 0, 1.7f);
    Run(5);
    EXPECT_NEAR(ally.Health(), 70, 0.01);
}

TEST_F(SkillViews, HelicopterStrafesItsFirstTargetsAgainAndHitsTheBase) {
    const CharacterController& first = PlaceDummy(true, 2);
    PlaceDummy(true, 3).ApplyDamage(90);
    Use(SkillType::ZombieHelicopter, 0.3f);
    // Stops between the two passes: the first has taken 30, the second falls within the next 0.2
    // seconds. The late unit is in place before the second pass and must still be spared.
    Run(FireSeconds + 2.9);
    const CharacterController& late = PlaceDummy(true, 4);
    EXPECT_NEAR(first.Health(), 70, 0.01);
    EXPECT_EQ(level->EnemyBaseBuilding().Health(), 1000);

    Run(0.2);
    EXPECT_NEAR(first.Health(), 40, 0.01);
    EXPECT_EQ(late.Health(), 100);
    EXPECT_NEAR(level->EnemyBaseBuilding().Health(), 700, 0.01);
}

TEST_F(SkillViews, WheelHitsWhoeverIsThereAtEachBounce) {
    const CharacterController& first = PlaceDummy(true, 2);
    Use(SkillType::ZombieWheel, 0.5f);
    Run(FireSeconds + 1);
    // Placed after the first bounce, yet hit by a later one, so targets are not fixed when the
    // wheel is fired.
    const CharacterController& late = PlaceDummy(true, 4);
    Run(2);
    EXPECT_NEAR(first.Health(), 50, 0.01);
    EXPECT_NEAR(late.Health(), 80, 0.01);
}

TEST_F(SkillViews, MosquitoesStingAndThenPoison) {
    const CharacterController& enemy = PlaceDummy(true, 2);
    Use(SkillType::MosquitoCloud, 0.2f, 4);
    Run(7);
    EXPECT_NEAR(enemy.Health(), 45, 0.01);
}

TEST_F(SkillViews, WaveWashesTheEnemiesHalfTheWayHome) {
    const CharacterController& enemy = PlaceDummy(true, -2);
    Use(SkillType::Wave, 0.5f);
    Run(FireSeconds + 0.37);
    EXPECT_NEAR(enemy.Health(), 50, 0.01);
    // The midpoint between the starting x of -2 and the base's exit: with an exit at 10 it would
    // be (10 - 2) / 2 = 4.
    EXPECT_NEAR(enemy.Position().x, (level->EnemyBaseBuilding().ExitPoint().x - 2) / 2, 0.15);
}

TEST_F(SkillViews, DelayedHitsNeverReachALaterBattle) {
    const auto& ends = Record<EndSkillSignal>();
    for (const SkillType type : {SkillType::ZombieWheel, SkillType::ZombieHelicopter}) {
        SkillViewBase& view = Use(type, 0.5f);
        // Stops just after the first hit, while the later one of both skills is still pending. The
        // 6 seconds below are long enough for it to fall due in the new battle.
        Run(FireSeconds + 0.1);
        view.Dispose();
        Build();
        const CharacterController& enemy = PlaceDummy(true, 2);
        Run(6);
        EXPECT_EQ(enemy.Health(), 100);
        EXPECT_EQ(level->EnemyBaseBuilding().Health(), 1000);
    }
    EXPECT_TRUE(ends.empty());
}

} // namespace
