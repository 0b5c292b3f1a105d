/*
 * Runs single units and crowds through a battle and checks their walking, fighting, status
 * effects, death and drawing. A test places units, often stunned dummies as targets, and then
 * measures real time with `RunUntil` or `NextHit`, or speed with `Pace`. These helpers step the
 * scene themselves, so the time they use up counts towards cooldowns and effects in the checks
 * that follow. Most expected numbers derive from the plain unit values of the fixture.
 */
#include "engine/graphics/ClipPlayer.h"
#include "game/battle/characters/CardsCharacterBar.h"
#include "game/battle/characters/CustomHealthBar.h"
#include "game/signals/EffectSignals.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using enum CharacterStateType;

class CharacterTest : public BattleFixture {
protected:
    /// The real seconds until the unit is next hurt.
    double NextHit(const CharacterController& unit) {
        // The health is captured once, at the call, so the time runs from there. Any loss counts,
        // whether from a blow or from poison.
        return RunUntil([&, health = unit.Health()] { return unit.Health() < health; });
    }

    /// World units per second.
    float Pace(const CharacterController& unit) {
        // The first 3 frames let a change of state or speed take hold before 12 frames are
        // measured. A call thus uses up 0.25 s of the battle.
        Run(0.05);
        const float x = unit.Position().x;
        Run(0.2);
        return std::abs(unit.Position().x - x) / 0.2f;
    }
};

TEST_F(CharacterTest, WalksOutOfItsBaseAndBattersTheOther) {
    const CharacterController& unit = Spawn(Melee, false);
    EXPECT_FALSE(unit.CanBeAttacked());
    RunUntil([&] { return unit.State() == Move; });
    EXPECT_NEAR(unit.Position().x, level->View().PlayerBase().ExitPoint().x - 0.2f, 0.07f);
    RunUntil([&] { return unit.State() == Attack; });
    // The last 1 is the unit's reach, so it stops at 3.1. The tolerance is about two frames of
    // walking, at 2 / 60 a frame.
    EXPECT_NEAR(unit.Position().x, 6 - 1.9f - 1, 0.07f);
    // Blows land 0.375, 1.375 and 2.375 s into the fight, so three of 20 take the base from 1000
    // to 940. Each drops a coin, but the third is still in flight at 2.9 s, which leaves 2
    // collected.
    Run(2.9);
    EXPECT_EQ(level->EnemyBaseBuilding().Health(), 940);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 2);
}

TEST_F(CharacterTest, PrefersTheNearestOpponentOnTheLaneToTheBase) {
    const CharacterController& far = PlaceDummy(true, -3);
    const CharacterController& first = PlaceDummy(true, 0);
    const CharacterController& second = PlaceDummy(true, 0);
    // At 3.5 the enemy base is already within reach, since a unit stops for it at 3.1. The unit
    // must still turn back to the dummies at 0.
    Place(Melee, false, 3.5f);
    NextHit(first);
    // Two dummies share the nearest spot and the one spawned first is hit. The sum of 200 shows
    // that neither of the others lost health.
    EXPECT_EQ(far.Health() + second.Health(), 200);
    EXPECT_EQ(level->EnemyBaseBuilding().Health(), 1000);
}

TEST_F(CharacterTest, BlowsLandOnTheHitFrameAndTheEnemysFirstComesLater) {
    const CharacterController& player = Place(Melee, false, 0);
    const CharacterController& enemy = Place(Melee, true, 0.9f);
    NextHit(enemy);
    EXPECT_NEAR(player.View().Anim().Frame(), player.CharData().attackFrame, 0.5);
    // Both units stand within reach from the start, so the 0.2 s is the enemy's extra delay,
    // counted from the player's blow. The next gap is the plain second between attacks.
    EXPECT_NEAR(NextHit(player), 0.2, 0.03);
    EXPECT_NEAR(NextHit(player), 1, 0.05);
}

TEST_F(CharacterTest, ReEngagingWaitsOutTheCooldownInRealTime) {
    // Half an attack a second makes a period of 2 s, much longer than the attack's 0.833 s, so the
    // cooldown outlasts the stun below.
    EditUnit(Melee, [](Character& unit) { unit.attacksPerSecond = 0.5f; });
    const CharacterController& target = PlaceDummy(true, 0.5f);
    CharacterController& unit = Place(Melee, false, 0);
    NextHit(target);
    unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0.5f);
    // The cooldown left after the blow is 2 - 0.833 = 1.167 s, in which the stun of 0.5 s ends
    // unnoticed. The next blow then needs its own 0.375 s, 1.542 s in all.
    EXPECT_NEAR(NextHit(target), 2 - 0.833 + 0.375, 0.05);

    unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0.5f);
    sharedData.SetPaused(true);
    // Two paused seconds use up the cooldown of 1.167 s, which runs in real time, but not the
    // stun, which runs in game time. After the pause the full 0.5 s of stun remains, and then
    // 0.375 s to the blow.
    Run(2);
    sharedData.SetPaused(false);
    EXPECT_NEAR(NextHit(target), 0.5 + 0.375, 0.05);
}

TEST_F(CharacterTest, DiesOnceWhateverStillReachesIt) {
    const auto& deaths = Record<OnCharacterDeathSignal>();
    CharacterController& unit = Place(Melee, true, 0);
    // This stun and the poison are still running when the unit dies, so their later ends and ticks
    // reach a dead unit.
    unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0.05f);
    unit.AddStatusEffect(StatusEffectType::Poison, 10, 0, 3);
    // The first damage kills, and each later call could bring the unit back or change its state.
    // The health must stay at 0 through all of them.
    const auto pester = [&] {
        unit.ApplyDamage(500);
        unit.Heal(500);
        unit.KnockBack(0, 0.01f);
        unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0.01f);
        unit.RemoveStatusEffect(StatusEffectType::Stun);
        EXPECT_EQ(unit.Health(), 0);
        EXPECT_FALSE(unit.CanBeAttacked());
    };
    pester();
    // Five frames, about 0.083 s, take the unit past the end of the 0.05 s stun before it is
    // pestered again.
    Run(0.08);
    pester();
    Run(5);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(sharedData.EnemiesKilled, 1);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 6);
    EXPECT_EQ(Nodes("DeathEffect").size(), 1u);

    CharacterController& other = Spawn(Melee, true);
    // Deactivating a living unit also reports a death, but a second call adds none, so the count
    // goes from 1 to 2.
    other.DeActivate();
    other.DeActivate();
    EXPECT_EQ(deaths.size(), 2u);
}

TEST_F(CharacterTest, CardsStrengthenOnlyThePlayersUnits) {
    const float health = Equip(CardType::HP), damage = Equip(CardType::Damage);
    const float speed = Equip(CardType::MovementSpeed), attackSpeed = Equip(CardType::AttackSpeed);
    const CharacterController& enemy = PlaceDummy(true, 2);
    CharacterController& unit = Place(Melee, false, -2);
    EXPECT_FLOAT_EQ(unit.StartHealth(), 100 * health);
    EXPECT_EQ(enemy.StartHealth(), 100);
    // One badge for each of the four cards, all on the player's unit. The enemy would add to the
    // count if it had any.
    EXPECT_EQ(Nodes("Card").size(), 4u);
    EXPECT_NEAR(Pace(unit), 2 * speed, 1e-3);

    // With a duration of 0 the potion lasts until it is removed. The first blow is therefore 10 *
    // 1.5 = 15 and the second 10, both multiplied by the damage card.
    unit.AddStatusEffect(StatusEffectType::PotionAttackForce, 1.5f, 0, 0);
    RunUntil([&] { return unit.State() == Attack; });
    EXPECT_NEAR(NextHit(enemy), 0.375 / attackSpeed, FrameSeconds);
    unit.RemoveStatusEffect(StatusEffectType::PotionAttackForce);
    NextHit(enemy);
    EXPECT_FLOAT_EQ(enemy.Health(), 100 - 15 * damage - 10 * damage);
}

TEST_F(CharacterTest, DodgesItsShareOfHits) {
    const float chance = Equip(CardType::DodgeChance);
    const auto& dodges = Record<ShowVFXSignal>();
    CharacterController& unit = Spawn(Melee, false);
    // The hits add up to 1280 / 16 = 80, so even without a dodge the unit keeps 20 health and
    // can't die. A sixteenth is exact in binary, which lets the health below be compared exactly:
    // 20 plus a sixteenth for each dodge.
    for (int i = 0; i < 1280; ++i)
        unit.ApplyDamage(1.0f / 16);
    EXPECT_NEAR(dodges.size(), 1280 * chance, 640 * chance);
    EXPECT_EQ(unit.Health(), 20 + dodges.size() / 16.0f);
}

TEST_F(CharacterTest, ACriticalBlowCountsDouble) {
    Build();
    const auto& effects = Record<ShowVFXSignal>();
    // A critical chance of 1 makes the result certain. The target is a building, so the 20 counts
    // and not the 10, and doubled it takes 40 from 1000.
    Blow{10, 20, 1}.Land(level->EnemyBaseBuilding().BuildingDamageAble(), runtime.random, signalBus);
    EXPECT_EQ(level->EnemyBaseBuilding().Health(), 960);
    EXPECT_EQ(effects.at(0).EffectType, VFXType::CriticalHitEffect);
}

TEST_F(CharacterTest, SmokeSlowsAndDoesNotFreeAStunnedUnit) {
    CharacterController& unit = Spawn(Melee, true);
    Run(0.1);
    unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0.5f);
    unit.AddStatusEffect(StatusEffectType::Smoke, 0, 0.5f, 1);
    // The times from the stun on: `Pace` ends at 0.25 s, and the next run at 0.55 s, just after
    // the stun. Smoke then halves the speed of 2 until 1 s, so the second `Pace`, over by 0.8 s,
    // sees 1, and the last starts at 1.1 s with the full speed back.
    EXPECT_EQ(Pace(unit), 0);
    Run(0.3);
    EXPECT_EQ(unit.State(), Move);
    EXPECT_NEAR(Pace(unit), 1, 1e-3);
    Run(0.3);
    EXPECT_NEAR(Pace(unit), 2, 1e-3);
}

TEST_F(CharacterTest, PoisonAndHealingComeInTicks) {
    // A tick comes each half second and the first at once, its size being the damage divided by
    // the duration in half seconds. For 2 s that is 30 / 4 = 7.5, four times. For 1.25 s it is 30
    // / 2.5 = 12, and ticks at 0, 0.5 and 1 s make 36. A duration of 0 deals all 30 in one tick.
    for (const auto& [duration, atOnce, inAll] :
         {std::tuple{2.f, 7.5f, 30.f}, {0.f, 30.f, 30.f}, {1.25f, 12.f, 36.f}}) {
        CharacterController& unit = PlaceDummy(true, 0);
        unit.AddStatusEffect(StatusEffectType::Poison, 30, 0, duration);
        EXPECT_EQ(unit.Health(), 100 - atOnce);
        Run(3);
        unit.StartPeriodicHealing(3, 0.5f, 5);
        Run(3);
        // Five heals of 3 give back 15. The heal of 1000 after them stops at the starting health.
        EXPECT_EQ(unit.Health(), 100 - inAll + 15);
        unit.Heal(1000);
        EXPECT_EQ(unit.Health(), 100);
    }
}

/// The content checks hold each unit's threshold to the last quarter of the health of its record. A card that adds
/// health moves the threshold with it.
TEST_F(CharacterTest, ItsBarWarnsInTheLastQuarterOfTheHealthThatItHas) {
    for (const bool withCard : {false, true}) {
        // The level was built in the round without the card, so this also needs a unit to take its
        // cards into account when it is spawned.
        const float cardHealth = withCard ? Equip(CardType::HP) : 1;
        for (const int id : {Melee, Ranged}) {
            for (const bool isEnemy : {false, true}) {
                CharacterController& unit = Spawn(id, isEnemy);
                // Takes the unit down to exactly this health and waits until the bar's colour has
                // stopped changing. It only works downwards, so the higher health must be asked
                // for first.
                const auto settledColor = [&](float health) {
                    unit.ApplyDamage(unit.Health() - health);
                    Run(0.6f);
                    return unit.View().HealthBar().Style().backColor;
                };
                const float share = unit.View().Look().lowHealthValue / unit.CharData().health;
                const float threshold = share * unit.StartHealth();
                EXPECT_FLOAT_EQ(unit.StartHealth(), unit.CharData().health * (isEnemy ? 1 : cardHealth));
                const Color normal = settledColor(threshold + 0.5f);
                EXPECT_NE(settledColor(threshold - 0.5f), normal) << id << isEnemy << withCard;
            }
        }
    }
}

TEST_F(CharacterTest, IsKnockedBackTowardsItsExitOnlyOnTheLane) {
    CharacterController& leaving = Spawn(Melee, true);
    CharacterController& unit = PlaceDummy(true, -2);
    leaving.KnockBack(0.5f, 0.4f);
    unit.KnockBack(0.5f, 0.4f);
    EXPECT_EQ(leaving.State(), ExitBase);
    // The knock-back also ends the endless stun: the dummy starts to move as soon as its 0.4 s are
    // over.
    EXPECT_NEAR(RunUntil([&] { return unit.State() == Move; }), 0.4, 0.02);
    // A strength of 0.5 covers half the way from -2 to the exit, which is the midpoint of the two.
    EXPECT_FLOAT_EQ(unit.Position().x, (level->EnemyBaseBuilding().ExitPoint().x - 2) / 2);
    EXPECT_NEAR(Pace(unit), 2, 1e-3);
}

TEST_F(CharacterTest, ACrowdOnOneSpotIsDrawnApart) {
    std::vector<const CharacterController*> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.push_back(&Spawn(Melee, false));
    Run(3);
    for (const CharacterController* unit : crowd) {
        // The units stay on one spot for the battle's logic and are only drawn apart. The count of
        // 1 below is the unit itself.
        EXPECT_EQ(unit->Position(), crowd[0]->Position());
        const auto isNear = [&](const CharacterController* other) {
            return glm::distance(unit->View().DrawnPosition(), other->View().DrawnPosition()) < 0.4f;
        };
        EXPECT_EQ(std::ranges::count_if(crowd, isNear), 1);
    }
}

/// A dense crowd of every kind shows its health bars, all hurt a little, clear of each other and of the faces around
/// them; and so the badges of its cards, as they all come out of the door together.
TEST_F(CharacterTest, ACrowdsBarsAndBadgesSeldomCoverEachOtherOrAHead) {
    constexpr int Heavy = 2;
    const auto barOf = [](const CharacterController* unit) { return unit->View().HealthBar().GetNode().GlobalRect(); };
    // From the first badge of the row to the last.
    const auto badgesOf = [](const CharacterController* unit) {
        const std::vector<Node*>& badges = unit->View().CardsBar()->GetNode().Children();
        return Rect{badges.front()->GlobalRect().min, badges.back()->GlobalRect().max};
    };
    // The face: the top of the art, as wide as a head.
    const auto headOf = [](const CharacterController* unit) {
        const Vec2 top = unit->View().DrawnPosition() + Vec2{0, unit->View().Look().height};
        return Rect{top - Vec2{0.2f, 0.35f}, top + Vec2{0.2f, 0}};
    };

    for (const bool showsBadges : {false, true}) {
        if (showsBadges)
            for (const CardType card : {CardType::HP, CardType::Damage, CardType::MovementSpeed})
                Equip(card);
        // The cards are equipped before the units are spawned, and the new level removes the crowd
        // of the round before.
        Build();
        std::vector<CharacterController*> crowd;
        for (const auto& [id, count] : {std::pair{Melee, 8}, {Ranged, 5}, {Heavy, 3}})
            for (int i = 0; i < count; ++i)
                crowd.push_back(&Spawn(id, false));
        if (showsBadges) {
            // Badges are compared in the first frame in which all are fully opaque, while the
            // crowd is still close to the door.
            RunUntil([&] {
                return std::ranges::all_of(crowd, [](const CharacterController* unit) {
                    return unit->View().CardsBar()->GetNode().Opacity() == 1;
                });
            });
        } else {
            Run(3);
            for (CharacterController* unit : crowd)
                unit->ApplyDamage(1);
            Run(0.1);
        }

        // The two lambdas have different types, so both are wrapped to give the conditional one
        // common type.
        const auto rowOf = showsBadges ? std::function(badgesOf) : std::function(barOf);
        int rowsOnRows = 0;
        int rowsOnHeads = 0;
        for (auto unit = crowd.begin(); unit != crowd.end(); ++unit) {
            for (auto other = crowd.begin(); other != crowd.end(); ++other) {
                if (other == unit)
                    continue;
                // Rows are compared once a pair, hence `other < unit`: 16 units make 120 pairs. A
                // row on a head differs by direction, so all 240 ordered pairs count.
                rowsOnRows += other < unit && !rowOf(*unit).Intersection(rowOf(*other)).IsEmpty();
                rowsOnHeads += !rowOf(*unit).Intersection(headOf(*other)).IsEmpty();
            }
        }
        // Of its 120 pairs, wide bars covered each other in 31; bars that stood high lay on 16 of the 240 faces of
        // others. Large badges above the bars covered each other in 35 pairs, and 39 faces.
        EXPECT_LE(rowsOnRows, 13) << showsBadges;
        EXPECT_LE(rowsOnHeads, 4) << showsBadges;
    }
}

TEST_F(CharacterTest, AShotOutlivesItsShooterAndIsUsedAgain) {
    CharacterController& shooter = Place(Ranged, false, 1);
    RunUntil([&] { return !Nodes("Bullet").empty(); });
    // Inactive bullets are included, so this is the size of the pool and not the number in flight.
    const std::size_t bullets = Nodes("Bullet", false).size();
    shooter.ApplyDamage(100);
    // The shooter dies with its full 100 health taken while the shot is in the air, and the shot
    // still takes 20 from the base.
    EXPECT_NEAR(RunUntil([&] { return level->EnemyBaseBuilding().Health() == 980; }), 0.5, 0.02);
    Run(2);
    EXPECT_EQ(level->AmountCoinsCollectedBattle, 1);
    Place(Ranged, false, 1);
    Run(5);
    // The second shooter fires about once a second and a shot flies 0.5 s, so one bullet at a time
    // is enough and the pool needn't grow.
    EXPECT_EQ(Nodes("Bullet", false).size(), bullets);
}

TEST_F(CharacterTest, AShotAtAFallenTargetHurtsNobodyAndItsEffectKeepsRealTime) {
    CharacterController& target = PlaceDummy(true, 2);
    const CharacterController& bystander = PlaceDummy(true, 2);
    Place(Ranged, false, 0);
    RunUntil([&] { return !Nodes("Bullet").empty(); });
    target.DeActivate();
    sharedData.SetPaused(true);
    // The effect appears after the flight time although the game is paused. The pause is lifted
    // before the test waits for the bullet to go.
    EXPECT_NEAR(RunUntil([&] { return !Nodes("HitEffect").empty(); }), 0.5, 0.02);
    sharedData.SetPaused(false);
    RunUntil([&] { return Nodes("Bullet").empty(); });
    EXPECT_EQ(bystander.Health(), 100);
}

} // namespace
