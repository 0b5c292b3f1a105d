/*
 * Judges the prices of the shipped units, stage by stage. The test parameter picks a stage, the
 * constructor moves the save there and gathers that stage's units in the roster. One test fights
 * battles through Duel, which lines up two armies bought for the same food and compares what is
 * left of them. The other compares the units' numbers alone and needs no battle.
 */
#include "game/signals/AdsSignals.h"
#include "tests/game/battle/BattleFixture.h"

#include <numeric>

namespace {

/// Sets armies of a stage's own units against each other, on equal food.
class UnitWorth : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    using Types = std::vector<const Character*>;

    UnitWorth() {
        content.characters = Content::Load(ASSETS_DIR).characters;
        // Parameter 8, with six stages to a timeline, gives timeline 1 and stage 2. The timeline
        // must be set first, because the next line fetches the record of the current one, and
        // CurStage below depends on both.
        save.currentTimeLineId = GetParam() / SharedData::StagesPerTimeLine;
        LevelTimeLineSaveData& timeLine = sharedData.CurrentTimeLineSaveData();
        timeLine.playerStageId = timeLine.enemyStageId = GetParam() % SharedData::StagesPerTimeLine;
        for (const int id : sharedData.CurStage().characters)
            roster.push_back(&content.characters.GetCharacterData(id, save.currentTimeLineId));
    }

    /// The food's worth of health that the player has left when one army is gone, less that of the enemy.
    float Duel(const Types& player, const Types& enemy, int food) {
        Build();
        signalBus.Fire(MeatRewardAddSignal{food});
        LineUp(player, food, false);
        LineUp(enemy, food, true);
        RunUntil([&] { return level->ActivePlayerCharacters().empty() || level->ActiveEnemyCharacters().empty(); });
        return Worth(level->ActivePlayerCharacters()) - Worth(level->ActiveEnemyCharacters());
    }

    // Points into content.characters, which must not be replaced once the constructor is done.
    Types roster;

private:
    /// Shares the food evenly between the types. Those who shoot stand behind.
    void LineUp(const Types& types, int food, bool isEnemy) {
        std::map<const Character*, int> count;
        for (Types affordable = types;;) {
            // Food only shrinks, so a type that has become too dear never has to come back.
            std::erase_if(affordable, [&](const Character* type) { return type->spawnCost > food; });
            if (affordable.empty())
                return;
            // Takes the type on which the least food has been spent, and the higher id on a tie.
            // With 14 food, id 0 at 4 and id 1 at 6, it buys id 1, then id 0, then id 0 again,
            // which leaves nothing.
            const Character* next = std::ranges::min(affordable, {}, [&](const Character* type) {
                return std::pair(count[type] * type->spawnCost, -type->id);
            });
            // Distance from the middle of the field, mirrored for the player. Each further unit of
            // a type stands 0.12 behind the last: the third fighter at 1.6 + 0.24 = 1.84.
            const float rank = next->attackType == CharacterAttackType::Ranged ? 3.0f : 1.6f;
            const float x = rank + 0.12f * static_cast<float>(count[next]++);
            Place(next->id, isEnemy, isEnemy ? x : -x);
            food -= next->spawnCost;
        }
    }

    // A unit that costs 8 and has a quarter of its health left counts for 2. An empty army counts
    // for 0.
    static float Worth(const CharacterList& army) {
        return std::accumulate(army.begin(), army.end(), 0.0f, [](float sum, const CharacterController* unit) {
            return sum + static_cast<float>(unit->CharData().spawnCost) * unit->Health() / unit->StartHealth();
        });
    }
};

TEST_P(UnitWorth, AMixedArmyBeatsEachSingleType) {
    for (const Character* type : roster) {
        // One duel can turn on a single blow, or on the food that is left over.
        float lead = 0;
        for (const int food : {36, 48, 60, 72})
            lead += Duel(roster, {type}, food);
        EXPECT_GT(lead, 0) << type->name;
    }
}

TEST_P(UnitWorth, EachTypeIsTheBestBuyForSomething) {
    // Units, health, damage per second and building damage per second are taken per food, as they
    // add up with numbers. Reach does not, so it stands undivided.
    const auto merits = [](const Character& unit) {
        const auto food = static_cast<float>(unit.spawnCost);
        return std::array{1 / food, unit.health / food, unit.attack * unit.attacksPerSecond / food,
                          unit.buildingAttack * unit.attacksPerSecond / food, unit.attackDistance};
    };
    for (const Character* type : roster) {
        // A merit is struck out when a rival has strictly more of it. Ties keep it, so comparing a
        // type with itself does no harm.
        auto leads = merits(*type);
        for (const Character* rival : roster)
            for (std::size_t i = 0; i < leads.size(); ++i)
                if (merits(*rival)[i] > merits(*type)[i])
                    leads[i] = 0;
        EXPECT_GT(std::ranges::max(leads), 0) << type->name;
    }
}

// The end is excluded: 0 to 23 are the 24 stages of four timelines.
INSTANTIATE_TEST_SUITE_P(Stage, UnitWorth, testing::Range(0, 24), testing::PrintToStringParamName());

} // namespace
