// The prices and bonuses of `SharedData`. Each formula's precision and rounding are part of the price.

#include "engine/assets/Localization.h"
#include "game/content/Content.h"
#include "game/core/Amounts.h"
#include "game/core/NumberFormatter.h"
#include "game/core/SharedData.h"

namespace {

/// The unit whose price sets that of unblocking a skill.
constexpr int SkillUnlockCostCharacterOrder = 1;
/// On this timeline food gets dearer faster, from the purchase of that level on.
constexpr int FirstTimeLineId = 0;
// Level 29 on this timeline costs 764 by the shared curve. Level 30 costs 1480 by the steeper one,
// where other timelines pay 898.
constexpr int FoodGenerationUpgradeCostFormulaChangeLevel = 30;

/// The price of reaching a level of either upgrade.
float UpgradeCurve(int level) {
    // The exponent is computed in float on purpose, since a double here could move a price across
    // a rounding edge. Level 2 gives 0.324 + 1.94 = 2.264, and e to that power is about 9.62.
    const float exponent = static_cast<float>(level) * 0.162f + 1.94f;
    // By way of double, which rounds to the same float with every maths library.
    return static_cast<float>(std::exp(static_cast<double>(exponent)));
}

/// The price of reaching a level of food production past the first.
int FoodCurveCost(int level, int timeLineId) {
    // The level tested is the one being bought, not the one owned, so the step from 29 to 30 is
    // the first at the steeper price.
    if (level >= FoodGenerationUpgradeCostFormulaChangeLevel && timeLineId == FirstTimeLineId)
        return RoundToInt(std::exp(0.22 * level + 0.7));
    return RoundToInt(UpgradeCurve(level));
}

/// The price of reaching a level of base health past the first.
int BaseCurveCost(int level) {
    // Base health cuts the fraction off where food rounds it: for level 2, the curve's 9.62
    // becomes 9 here and 10 for food.
    return TruncateToInt(UpgradeCurve(level));
}

/// The last level that is sold for less than the most coins a purse holds.
int LastLevelBelowFullPurse(auto costOfLevel) {
    // Level 1 is priced by the stage and not by the curve, so the search starts by asking for the
    // price of level 2.
    int level = 1;
    // The loop ends only when a price reaches the int limit, so `costOfLevel` must rise to that
    // value and stay clear of wrapping round. The first timeline's food curve crosses the limit
    // between levels 94 and 95, and the base health curve between 120 and 121.
    while (costOfLevel(level + 1) < std::numeric_limits<int>::max())
        ++level;
    return level;
}

/// Of a table whose last entry serves from there on; 0 if it is empty.
template <class T>
T EntryAt(const std::vector<T>& table, int index) {
    // The empty case must come first, because `size() - 1` has no valid index to clamp to there.
    // With three entries, index 7 reads entry 2 and a negative index reads entry 0.
    return table.empty() ? T{} : table[std::clamp<int>(index, 0, table.size() - 1)];
}

/// A share, which every level adds to.
float CardEffect(CardType type, int level) {
    // Levels count from 0, so a card at level 0 already has an effect. Level 4 gives 5 * 0.03 =
    // 0.15, or 5 * 0.005 = 0.025 for base repair.
    return static_cast<float>(level + 1) * (type == CardType::BaseRepair ? 0.005f : 0.03f);
}

} // namespace

std::int64_t SharedData::GetCharacterUnlockCostOnCurrentStageByOrder(int order) const {
    const std::vector<int>& ids = CurStage().characters;
    // `order` is a position in the stage's unit list, not a unit id. A position outside the list
    // costs 0, so a caller can't tell it from a free unit.
    if (order < 0 || order >= std::ssize(ids))
        return 0;
    return CharacterData(ids[order]).unlockCost;
}

bool SharedData::IsCharacterOpened(int order) const {
    // The save lists opened units by their order in the stage, so a unit id must not be passed
    // here.
    return std::ranges::count(CurrentTimeLineSaveData().openedCharacters, order) > 0;
}

bool SharedData::CanBuyCharacter() const {
    // Units need not be bought in order: one closed unit that the coins cover is enough, even if a
    // cheaper or earlier one is still closed.
    for (int order = 0; order < std::ssize(CurStage().characters); ++order)
        if (!IsCharacterOpened(order) && SaveData.coins >= GetCharacterUnlockCostOnCurrentStageByOrder(order))
            return true;
    return false;
}

bool SharedData::CanEvaluate() const {
    // The stage test is needed because the price falls back to the last stage's own cost when
    // there is no next one.
    return HasNextStage() && SaveData.coins >= EvolutionPriceOrCurrentStageEvolutionPrice();
}

int SharedData::EvolutionPriceOrCurrentStageEvolutionPrice() const {
    const std::vector<LevelStage>& stages = CurrentStages();
    // A stage's cost is what it takes to enter it, hence the + 1. With five stages, a player on
    // stage 4 gets min(5, 4) = 4, the last entry. The list must not be empty.
    return stages[std::min<std::size_t>(CurrentTimeLineSaveData().playerStageId + 1, stages.size() - 1)].cost;
}

int SharedData::FoodGenerationUpgradeCost() const {
    const LevelTimeLineSaveData& timeLine = CurrentTimeLineSaveData();
    // The price is for the level about to be bought. The addition stops at the int limit, so an
    // extreme saved level can't wrap to a negative one.
    const int next = SaturatingAdd(timeLine.gainResourceUpgradeLevel, 1);
    // Only the first upgrade depends on the stage; from level 2 on the curve sets the price.
    if (next == 1)
        return TruncateToInt(CurStage().gainResourcesData.gainResourceBaseUpgradeCost);
    return FoodCurveCost(next, timeLine.timeLineId);
}

int SharedData::BaseHealthUpgradeCost() const {
    const int next = SaturatingAdd(CurrentTimeLineSaveData().stageBaseLevel, 1);
    return next == 1 ? CurStage().stageBase.baseUpgradeCost : BaseCurveCost(next);
}

int SharedData::HighestFoodGenerationLevel(int timeLineId) {
    return LastLevelBelowFullPurse([timeLineId](int level) { return FoodCurveCost(level, timeLineId); });
}

int SharedData::HighestBaseHealthLevel() {
    return LastLevelBelowFullPurse(BaseCurveCost);
}

bool SharedData::CanUpgradeFoodGeneration() const {
    const LevelTimeLineSaveData& timeLine = CurrentTimeLineSaveData();
    // The level cap is tested apart from the price, so that an upgrade priced at the limit isn't
    // sold even to a full purse.
    return timeLine.gainResourceUpgradeLevel < HighestFoodGenerationLevel(timeLine.timeLineId) &&
           SaveData.coins >= FoodGenerationUpgradeCost();
}

bool SharedData::CanUpgradeBaseHealth() const {
    return CurrentTimeLineSaveData().stageBaseLevel < HighestBaseHealthLevel() &&
           SaveData.coins >= BaseHealthUpgradeCost();
}

int SharedData::MeatRewardedBonus() const {
    // By the battles in a row without the bonus.
    constexpr std::array Multipliers{1.0f, 1.0f, 1.0f, 1.0f, 1.1f, 1.2f, 1.35f, 1.5f};
    // Zero to three battles give 1.0, four give 1.1, and seven or more stay at 1.5.
    const float multiplier =
        Multipliers[std::clamp<int>(SaveData.playedWithoutUseMeatReward, 0, Multipliers.size() - 1)];

    // The stage's first unit is the measure of the bonus, so the stage must have at least one
    // unit.
    const std::int64_t unitCost = CharacterData(CurStage().characters.at(0)).spawnCost;
    // Each battle played today adds one food and each bonus used takes one away, between one and
    // three times the unit's cost. With cost 10, 5 battles and 2 uses this is 13; after five
    // battles without the bonus, 1.2 * 13 = 15.6 is paid as 16.
    const std::int64_t food =
        std::clamp(unitCost + SaveData.dailyPlayedTimes - UsedMeatRewardedBonusInOneRound, unitCost, 3 * unitCost);
    return RoundToInt(multiplier * static_cast<float>(food));
}

bool SharedData::IsSkillOpened(const Skill& skill) const {
    if (CheatSkills)
        return true;
    // A skill of an earlier stage is open and one of a later stage is closed. Only a skill of the
    // current stage depends on how the battle with the enemy's stage stands.
    if (skill.openStageId != SaveData.globalStage)
        return skill.openStageId < SaveData.globalStage;
    const LevelTimeLineSaveData& timeLine = CurrentTimeLineSaveData();
    return timeLine.playerStageId < timeLine.enemyStageId ||
           (timeLine.playerStageId == timeLine.enemyStageId && timeLine.hasFoughtEqualStageEnemy);
}

int SharedData::GetSkillUnlockCostByCoins(const Skill& skill, int earlierCoinBlocks) const {
    const double percent = EntryAt(skill.skillLockedByGoldData.unlockCostPercentPerBlockCount, earlierCoinBlocks);
    // The product is taken in double and rounded once at the end. A unit price of 250 at 30
    // percent gives 75. A stage without that unit, or an empty percent table, makes the price 0.
    return RoundToInt(GetCharacterUnlockCostOnCurrentStageByOrder(SkillUnlockCostCharacterOrder) * percent / 100);
}

BlockedSkillData SharedData::BlockOf(const Skill& skill) const {
    const std::uint32_t uses = SaveData.skillsData.at(skill.id).skillUsedCount;
    // The count of uses decides both the kind of block and how many of that kind came before, and
    // the latter picks the table entry.
    const int earlier = EarlierBlocksOfItsKind(uses);
    const SkillBlockType type = BlockTypeAfter(uses);
    if (type == SkillBlockType::CoinsLocked)
        return {type, GetSkillUnlockCostByCoins(skill, earlier)};
    // For this kind the second value is a number of ads to watch, not a price.
    if (type == SkillBlockType::RewardedAdLocked)
        return {type, EntryAt(skill.skillLockedByRewardedAdData.rewardedCounts, earlier)};
    const SkillLockedByTimeData& byTime = skill.skillLockedByTimeData;
    // The two tables have different indexes: the crystal price follows the global stage, the
    // waiting time follows the earlier blocks of this kind.
    return {type, TruncateToInt(EntryAt(byTime.unlockCostPerStage, SaveData.globalStage)),
            TruncateToInt(EntryAt(byTime.lockTime, earlier))};
}

bool SharedData::HasSomeSkillToPurchaseUnblockOrEquip() const {
    // A negative id means that no skill is equipped. With one equipped the answer is false,
    // whatever else could be bought.
    return SaveData.equippedSkillId < 0 && std::ranges::any_of(_content.skills.skills, [this](const Skill& skill) {
               return IsSkillOpened(skill) && CanActOn(skill);
           });
}

bool SharedData::CanActOn(const Skill& skill) const {
    const SkillsData& state = SaveData.skillsData.at(skill.id);
    // Buying comes before unblocking and equipping. The comparison is by value even if the two
    // types differ in sign.
    if (!state.isPurchased)
        return std::cmp_greater_equal(SaveData.crystals, skill.purchaseCost);
    if (!state.isBlocked)
        return true;
    const BlockedSkillData block = BlockOf(skill);
    switch (block.blockType) {
    case SkillBlockType::TimeLocked: return SaveData.crystals >= block.unblockCost;
    case SkillBlockType::CoinsLocked: return SaveData.coins >= block.unblockCost;
    // A block lifted by ads needs no currency, so the player can act on it at any time.
    default: return true;
    }
}

bool SharedData::HasOpenedCards() const {
    return std::ranges::any_of(_content.cards.cardsData,
                               [this](const CardsData& card) { return SaveData.cardsData.at(card.intId).isOpened; });
}

bool SharedData::IsCardEquipped(CardType type) const {
    return std::ranges::count(SaveData.cardSlotsData, type, &CardSlotSaveData::cardType) > 0;
}

int SharedData::GetCardIntegerIdByType(CardType type) const {
    return _content.cards.GetCardData(type).intId;
}

int SharedData::GetCardLevel(CardType type) const {
    return SaveData.cardsData.at(GetCardIntegerIdByType(type)).level;
}

int SharedData::GetUpgradeCost(CardType type) const {
    const std::vector<int>& prices = _content.cards.GetCardData(type).lvlUpPrice;
    const std::size_t level = GetCardLevel(type);
    // The level is the index of the price for leaving it. With three prices, level 2 reads the
    // last one, and level 3 gets 0 because nothing is left to buy.
    return level < prices.size() ? prices[level] : 0;
}

float SharedData::GetCurrentCardProfit(CardType type) const {
    using enum CardType;
    if (type == None || !IsCardEquipped(type))
        return 0;
    const float effect = CardEffect(type, GetCardLevel(type));
    // Chances and repair are returned as a plain share, the other kinds as a factor. At level 4 a
    // crit chance gives 0.15 and a factor card 1.15. A card that isn't equipped gives 0 for both.
    return type == CritChance || type == DodgeChance || type == BaseRepair ? effect : 1 + effect;
}

std::string SharedData::GetCardProfitAtLevelString(CardType type, int level, LanguageType language) {
    if (type == CardType::None)
        return "0";
    // The share is turned into percent: level 4 gives 15, or 2.5 for base repair, the one kind
    // that gets its sign here.
    return NumberFormatter::FormatDecimal(CardEffect(type, level) * 100, language) +
           std::string(type == CardType::BaseRepair ? PercentSign(language) : "");
}

std::string SharedData::GetCardDescription(CardType type) const {
    return _localization.Localize(_content.cards.GetCardData(type).subTitleLocalizationKey,
                                  GetCardProfitAtLevelString(type, GetCardLevel(type), LanguageOf(_localization)));
}

const std::string& SharedData::GetCardBattleBarSprite(CardType type) const {
    return _content.cards.GetCardData(type).battleCardBarIcon;
}
