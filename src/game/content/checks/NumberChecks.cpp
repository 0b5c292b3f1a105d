/*
 * Holds the authored numbers against each other and adds a line to the report for each demand that
 * fails, going on after a failure except where the next step could not run. `CheckNumbers` takes
 * the timelines first and then the catalogues, and hands each helper a `ContentPlace` that carries
 * the path of its record. The helpers share no state but the report. Ids of units, skills, quests
 * and hints must equal their positions in their lists, while whatever opens or is priced by stage
 * is measured against `GlobalStageCount`.
 */
#include "game/content/Content.h"
#include "game/content/DataFiles.h"
#include "game/content/HintIds.h"
#include "game/content/checks/ContentChecks.h"
#include "game/content/checks/UnitChecks.h"

namespace {

using Place = const ContentPlace&;

// An empty list gives one problem and not two, since `all_of` holds for it. NaN counts as a
// negative entry because it fails the comparison.
void CheckAmounts(Place place, std::string_view name, const auto& amounts) {
    place.NotEmpty(name, amounts);
    place.Require(std::ranges::all_of(amounts, [](double amount) { return amount >= 0; }), name,
                  "has a negative entry");
}

// `lastUnitId` is the highest id in the unit list of the same timeline. It bounds both the
// characters of the stage and the units of its waves.
void CheckStage(Place place, const LevelStage& stage, double lastUnitId) {
    place.NotNegative("cost", stage.cost);
    place.Require(stage.soundType != SoundType::None, "soundType", "must name the ambience");
    place.NotEmpty("characters", stage.characters);
    // The item is itself the id, so the field is empty and a problem names just the entry, as in
    // "characters[2]".
    place.Each("characters", stage.characters, [&](Place item, int id, int) { item.Within("", id, 0, lastUnitId); });

    const ContentPlace base = place.Field("stageBase");
    base.Positive("basePlayerHealth", stage.stageBase.basePlayerHealth);
    base.Positive("baseEnemyHealth", stage.stageBase.baseEnemyHealth);
    base.NotNegative("playerHealthPerLevel", stage.stageBase.playerHealthPerLevel);
    base.NotNegative("baseUpgradeCost", stage.stageBase.baseUpgradeCost);
    // The bars warn in the last quarter of the health, and not much later, at every level.
    const auto inLastQuarter = [&](std::string_view field, double low, double health) {
        // A health of 100 allows a threshold from 20 to 25. A health of 0, which a per-level share
        // may have, allows only 0.
        base.Within(field, low, health / 5, health / 4);
    };
    inLastQuarter("playerLowHealthValue", stage.stageBase.playerLowHealthValue, stage.stageBase.basePlayerHealth);
    // The share per level has to keep to the band on its own, because then every sum does. With a
    // base of 100 and 22 and a share of 10 and 2.1, three levels give 130 and 28.3, which lies
    // between 26 and 32.5.
    inLastQuarter("playerLowHealthPerLevel", stage.stageBase.playerLowHealthPerLevel,
                  stage.stageBase.playerHealthPerLevel);
    inLastQuarter("enemyLowHealthValue", stage.stageBase.enemyLowHealthValue, stage.stageBase.baseEnemyHealth);
    CheckShake(base, "hitCameraShakeSettings", stage.stageBase.hitCameraShakeSettings);
    CheckShake(base, "destroyCameraShakeSettings", stage.stageBase.destroyCameraShakeSettings);

    const ContentPlace food = place.Field("gainResourcesData");
    const GainResourcesData& gain = stage.gainResourcesData;
    food.Positive("gainResourceBaseSpeed", gain.gainResourceBaseSpeed);
    food.NotNegative("gainResourcePerUpgradeIncrease", gain.gainResourcePerUpgradeIncrease);
    food.NotNegative("gainResourceBaseUpgradeCost", gain.gainResourceBaseUpgradeCost);
    food.NotNegative("gainStartResources", gain.gainStartResources);
    food.NotNegative("gainStartResourcesFirstTry", gain.gainStartResourcesFirstTry);
    food.NotNegative("gainStartResourcesSecondTry", gain.gainStartResourcesSecondTry);
    food.Positive("cheatGainResourceTime", gain.cheatGainResourceTime);

    const auto& waves = stage.spawnData.spawnWaves;
    place.NotEmpty("spawnData.spawnWaves", waves);
    place.Each("spawnData.spawnWaves", waves, [&](Place item, const SpawnWave& wave, int index) {
        item.Positive("count", wave.count);
        item.Within("id", wave.id, 0, lastUnitId);
        // Each wave is compared with the one before it, and the first with 0. Equal times pass: 0,
        // 5, 5 is in order, while 0, 5, 3 reports the third wave.
        item.Require(wave.time >= (index == 0 ? 0 : waves[index - 1].time), "time", "is out of order");
    });
}

/// A day's place in the list carries over a timeline switch, so all lists are as long as the first.
void CheckQuests(Place place, const LevelStage& stage, const LevelStage& firstStage) {
    // The return is needed because `back()` below has no meaning on an empty list.
    if (!place.NotEmpty("dailyQuests", stage.dailyQuests))
        return;
    place.Length("dailyQuests", stage.dailyQuests.size(), firstStage.dailyQuests.size());
    place.Require(stage.dailyQuests.back().type == QuestType::WatchAds, "dailyQuests",
                  "must end with the ad quest, which would otherwise hold up the rest");
    place.Each("dailyQuests", stage.dailyQuests, [&](Place item, const QuestData& quest, int index) {
        item.Equal("id", quest.id, index);
        item.Require(quest.type != QuestType::None, "type", "must not be None");
        item.Positive("targetCount", quest.targetCount);
        item.NotNegative("rewardCount", quest.rewardCount);
        // For this quest type the parameter is a position in the stage's `characters`, not a unit
        // id. Five characters allow 0 to 4. Taking away 1.0 makes the sum a double, so an empty
        // list gives -1 as the upper end and not a huge unsigned number.
        if (quest.type == QuestType::SpawnUnitsLevel)
            item.Within("additionalParam", quest.additionalParam, 0, stage.characters.size() - 1.0);
    });
}

/// The first timeline's quests serve every timeline, and count spawns by the unit ids that they have there.
void CheckQuestUnits(Place place, const LevelStage& stage, const LevelStage& questStage) {
    // With characters 4, 7, 9 in the first timeline's stage and a parameter of 1, the same stage
    // of another timeline must list unit 7 somewhere. A position outside the list is skipped here,
    // as `CheckQuests` reports it for the first timeline.
    for (const QuestData& quest : questStage.dailyQuests)
        if (const std::size_t position = quest.additionalParam;
            quest.type == QuestType::SpawnUnitsLevel && position < questStage.characters.size())
            place.Require(std::ranges::count(stage.characters, questStage.characters[position]) > 0, "characters",
                          "lacks the unit id that a quest of the first timeline counts");
}

void CheckTimeLine(const Content& content, std::size_t id, ContentReport& report) {
    const auto& units = content.characters.Authored().at(id);
    // The unit list is the whole file, so it has no name and its paths read "file: [3].id". As ids
    // equal positions, a range check is enough for ids used elsewhere.
    report.In(DataFiles::Units(id)).Each("", units, [](Place item, const Character& unit, int index) {
        item.Equal("id", unit.id, index);
        CheckUnitNumbers(item, unit);
    });

    const ContentPlace file = report.In(DataFiles::TimeLine(id));
    const auto& stages = content.timeLines.timeLines[id].stages;
    const auto& questStages = content.timeLines.timeLines.front().stages;
    // A wrong count does not stop the checks of the stages that are there.
    file.Length("stages", stages.size(), LevelTimeLinesDataSO::StagesPerTimeLine);
    file.Each("stages", stages, [&](Place item, const LevelStage& stage, int index) {
        // The double keeps an empty unit list from wrapping round: the highest id becomes -1, and
        // every id used by the stage is reported.
        CheckStage(item, stage, units.size() - 1.0);
        // Quests are checked in the first timeline only. A later stage is matched by index with a
        // stage of the first timeline, and one past the end of that list has nothing to be matched
        // with.
        if (id == 0)
            CheckQuests(item, stage, stages.front());
        else if (index < std::ssize(questStages))
            CheckQuestUnits(item, stage, questStages[index]);
    });
}

void CheckSkills(Place file, const SkillsDataSO& skills, int globalStages) {
    // One skill is wanted for each value of `SkillType`, so a new value fails the check until its
    // record is added.
    file.Length("skills", skills.skills.size(), EnumTable<SkillType>.size());
    file.Each("skills", skills.skills, [&](Place item, const Skill& skill, int index) {
        item.Equal("id", skill.id, index);
        item.Within("openStageId", skill.openStageId, 0, globalStages - 1);
        item.NotNegative("baseEffectValue", skill.baseEffectValue);
        item.NotNegative("duration", skill.duration);
        // `std::in_range` compares without converting first, so a cost too large for an int is
        // reported and does not wrap to a small or negative one.
        item.Require(std::in_range<int>(skill.purchaseCost), "purchaseCost", "is more than a player can own");
        CheckShake(item, "cameraShakeSettings", skill.cameraShakeSettings);

        using enum SkillType;
        // A status effect from these three types has no end, so a stun from them would hold a unit
        // for good. Their other effects are allowed, and so is a stun from any other type.
        const bool neverExpires = skill.type == Smoke || skill.type == Potion || skill.type == ZombieWheel;
        item.Require(!neverExpires || skill.statusEffectType != StatusEffectType::Stun, "statusEffectType",
                     "would stun for ever");

        CheckAmounts(item, "skillLockedByGoldData.unlockCostPercentPerBlockCount",
                     skill.skillLockedByGoldData.unlockCostPercentPerBlockCount);
        CheckAmounts(item, "skillLockedByRewardedAdData.rewardedCounts",
                     skill.skillLockedByRewardedAdData.rewardedCounts);
        CheckAmounts(item, "skillLockedByTimeData.lockTime", skill.skillLockedByTimeData.lockTime);
        // The list is read as one cost per stage, so adding a timeline means lengthening it in
        // every skill.
        item.Length("skillLockedByTimeData.unlockCostPerStage", skill.skillLockedByTimeData.unlockCostPerStage.size(),
                    globalStages);
    });
}

void CheckCards(Place file, const CardsDataSO& cards, int globalStages) {
    // `None` may be missing here, but a single `None` row would also pass, which is why the loop
    // below refuses it.
    file.EachOnce("cardsData", cards.cardsData, &CardsData::cardType, CardType::None);
    file.Each("cardsData", cards.cardsData, [&](Place item, const CardsData& card, int) {
        item.Require(card.cardType != CardType::None, "cardType", "must not be None");
        item.Within("intId", card.intId, 0, cards.cardsData.size() - 1.0);
        // The comparison is by address: when two cards share an id, the lookup can give back only
        // one of them, and the other is reported. Together with the range above this makes the ids
        // a full set, so three cards use 0, 1 and 2 in any order.
        item.Require(cards.GetCardDataByIntId(card.intId) == &card, "intId", "is taken by an earlier card");
        item.NotNegative("purchasePrice", card.purchasePrice);
        item.Within("openStageId", card.openStageId, 0, globalStages - 1);
        CheckAmounts(item, "lvlUpPrice", card.lvlUpPrice);
        // Four prices allow a `maxLevel` of at most 4. Prices beyond the highest level do no harm
        // to the check.
        item.Within("maxLevel", card.maxLevel, 0, card.lvlUpPrice.size());
    });
    file.NotEmpty("cardSlotsData", cards.cardSlotsData);
    file.Each("cardSlotsData", cards.cardSlotsData,
              [](Place item, const CardSlotData& slot, int) { item.NotNegative("purchaseCost", slot.purchaseCost); });
}

// The packs are listed per stage, with the same number of packs in each, so a new timeline needs
// entries here too.
void CheckShop(Place place, const ShopData& shop, int globalStages) {
    place.Length("coinsPurchaseShopDatas", shop.coinsPurchaseShopDatas.size(), globalStages);
    place.Each("coinsPurchaseShopDatas", shop.coinsPurchaseShopDatas, [](Place item, const auto& stage, int) {
        item.Length("packDatas", stage.packDatas.size(), ShopDataSO::PackCount);
        item.Each("packDatas", stage.packDatas,
                  [](Place at, const auto& pack, int) { at.Positive("price", pack.price); });
    });
}

// Serves the days of the calendar as well as the reward that stands outside the list.
void CheckDayReward(Place place, const DailyRewardSO& reward) {
    place.NotEmpty("items", reward.items);
    place.Each("items", reward.items, [](Place at, const DailyRewardItem& item, int) {
        at.Require(item.resourceType != ResourceType::None, "resourceType", "must not be None");
        at.NotNegative("minAmount", item.minAmount);
        // Equal ends are allowed and make the amount fixed. As the lower end may not be negative,
        // this keeps the upper one from it too.
        at.Require(item.maxAmount >= item.minAmount, "maxAmount", "is below minAmount");
    });
}

void CheckTutorial(Place file, const TutorialDataSO& tutorial) {
    // The loop indexes `LessonOrder` by the position of the lesson, so a longer list would read
    // past its end. A wrong count is therefore the only problem reported for the file.
    if (!file.Length("tutorialDatas", tutorial.tutorialDatas.size(), LessonOrder.size()))
        return;
    file.Each("tutorialDatas", tutorial.tutorialDatas, [&](Place item, const TutorialData& lesson, int index) {
        if (lesson.tutorialType != LessonOrder[index])
            item.Report("tutorialType", fmt::format("must be {}", ToString(LessonOrder[index])));
        item.NotNegative("startDelay", lesson.startDelay);
        item.NotEmpty("tutorialSteps", lesson.tutorialSteps);
        item.Each("tutorialSteps", lesson.tutorialSteps,
                  [](Place at, const TutorialStep& step, int) { at.NotEmpty("stepId", step.stepId); });
    });
}

void CheckHints(Place file, const HintsDataSO& hints) {
    file.Length("hintsData", hints.hintsData.size(), HintIds::Count);
    file.Each("hintsData", hints.hintsData, [](Place item, const HintData& hint, int index) {
        item.Equal("id", hint.id, index);
        // The flag has to stay off in every hint, not just in some.
        item.Require(!hint.pauseOnHintShow, "pauseOnHintShow", "would outlast a cancelled popup and hold the game");
    });
}

void CheckSounds(Place file, const SoundsDataSO& sounds) {
    // The rows of all lists are gathered before counting, because a sound may stand in any list
    // but only once overall. `UiClick` in two lists counts as 2 and is reported, though each list
    // alone looks right.
    std::vector<SoundData> all;
    for (const auto& [name, list] : sounds.Lists())
        file.Each(name, *list, [&](Place item, const SoundData& sound, int) {
            item.Within("volume", sound.volume, 0, 1);
            all.push_back(sound);
        });
    // The empty name puts the problem at the file, as a missing sound belongs to no particular
    // list.
    file.EachOnce("", all, &SoundData::type, SoundType::None);
}

} // namespace

void CheckNumbers(const Content& content, ContentReport& report) {
    // Taken once, so that skills, cards and the shop are all held to the same count.
    const int globalStages = content.timeLines.GlobalStageCount();
    for (std::size_t id = 0; id < content.timeLines.timeLines.size(); ++id)
        CheckTimeLine(content, id, report);
    CheckSkills(report.In(DataFiles::Skills), content.skills, globalStages);
    CheckCards(report.In(DataFiles::Cards), content.cards, globalStages);
    CheckShop(report.In(DataFiles::Shop).Field("shopData"), content.shop.shopData, globalStages);
    CheckTutorial(report.In(DataFiles::Tutorial), content.tutorial);
    CheckHints(report.In(DataFiles::Hints), content.hints);
    CheckSounds(report.In(DataFiles::Sounds), content.sounds);
    report.In(DataFiles::Analytics)
        .EachOnce("data", content.analytics.data, &AnalyticsData::eventType, AnalyticsEventType::None);

    const ContentPlace calendar = report.In(DataFiles::DailyRewards);
    calendar.Each("dayRewards", content.dailyRewards.dayRewards,
                  [](Place item, const DailyRewardSO& reward, int) { CheckDayReward(item, reward); });
    CheckDayReward(calendar.Field("everyDayReward"), content.dailyRewards.everyDayReward);

    const ContentPlace links = report.In(DataFiles::Links);
    links.NotEmpty("levelsLinks", content.links.levelsLinks);
    // `CoinEffect` is the one effect that may go without a link; a second row for it is still a
    // mistake.
    links.EachOnce("effectsData", content.links.effectsData, &VFXResourceLink::type, VFXType::CoinEffect);
}
