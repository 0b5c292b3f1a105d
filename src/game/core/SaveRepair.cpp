#include "game/core/SaveRepair.h"

#include "game/content/Content.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveRecords.h"
#include "game/core/SharedData.h"

#include <fmt/format.h>

#include <limits>
#include <set>

namespace {

constexpr int Unlimited = std::numeric_limits<int>::max();
constexpr std::int64_t LastTimeStamp = DateTimeService::LastTimeStamp;
constexpr int StagesPerTimeLine = LevelTimeLinesDataSO::StagesPerTimeLine;

/// The list with one record for each of `model`, in that order. A place goes to the record that stands there under the
/// right key, else to one with that key from elsewhere, else to whatever unclaimed record stands there.
template <class Item, class Key>
std::vector<Item> Aligned(const std::vector<Item>& list, const std::vector<Item>& model, Key Item::*key) {
    std::vector<std::optional<Item>> unclaimed(list.begin(), list.end());
    std::vector<std::optional<Item>> places(model.size());
    const auto claim = [&](auto fits) {
        for (std::size_t place = 0; place < places.size(); ++place)
            for (std::size_t from = 0; from < list.size() && !places[place]; ++from)
                if (fits(from == place, list[from].*key == model[place].*key))
                    places[place].swap(unclaimed[from]);
    };
    claim([](bool samePlace, bool sameKey) { return samePlace && sameKey; });
    claim([](bool, bool sameKey) { return sameKey; });
    claim([](bool samePlace, bool) { return samePlace; });

    std::vector<Item> aligned;
    for (std::size_t place = 0; place < places.size(); ++place)
        aligned.emplace_back(places[place].value_or(model[place])).*key = model[place].*key;
    return aligned;
}

/// Tabs are found by type, so their order is free. Those that a new game has open lead to the battle, and stay open.
/// A missing one is added open if `wasTaught` says so of its type.
template <class Tab, class Type>
std::vector<Tab> CompleteTabs(std::vector<Tab> tabs, const std::vector<Tab>& model, Type Tab::*key, auto wasTaught) {
    std::erase_if(tabs, [&](const Tab& tab) { return !IsDefined(tab.*key); });
    for (const Tab& initial : model) {
        if (Tab* tab = FindRecord(tabs, key, initial.*key))
            tab->isOpened |= initial.isOpened;
        else
            tabs.emplace_back(initial).isOpened |= wasTaught(initial.*key);
    }
    return tabs;
}

class SaveRepair {
public:
    SaveRepair(SaveData& save, const SaveData& initData, const Content& content, const std::set<std::string>& unread)
        : _save(save), _initData(initData), _content(content), _unread(unread) {}

    std::vector<std::string> Run(std::int64_t deviceTime) {
        RepairLists();
        RepairCurrentTimeLine();
        for (LevelTimeLineSaveData& timeLine : _save.timeLinesData)
            RepairTimeLine(timeLine);
        RepairPosition();
        RepairSkillsAndCards();
        RepairCounters();
        RepairTimes(deviceTime);
        return std::move(_changed);
    }

private:
    void RepairLists() {
        // A save from before the timelines, whose migration failed, has its progress in the single record.
        if (_save.version == 0 && _save.timeLinesData.empty()) {
            _save.timeLinesData = {_save.currentTimeLine};
            _save.timeLinesData.front().isOpened = true;
        }
        Set("timeLinesData", _save.timeLinesData,
            Aligned(_save.timeLinesData, _initData.timeLinesData, &LevelTimeLineSaveData::timeLineId));
        Set("skillsData", _save.skillsData, Aligned(_save.skillsData, _initData.skillsData, &SkillsData::id));
        Set("cardsData", _save.cardsData, Aligned(_save.cardsData, _initData.cardsData, &CardSaveData::cardType));
        RepairTabs();

        auto slots = _save.cardSlotsData;
        AddMissingRecords(slots, _initData.cardSlotsData);
        slots.resize(_initData.cardSlotsData.size());
        for (CardSlotSaveData& slot : slots)
            if (!IsDefined(slot.cardType))
                slot.cardType = CardType::None;
        Set("cardSlotsData", _save.cardSlotsData, slots);
    }

    /// In the first epoch only a lesson opens a tab, so one that is added locked after its lesson, or in a second run,
    /// which has none, would keep the player from ever evolving.
    void RepairTabs() {
        const auto isPast = [this](TutorialType lesson) { return _save.tutorialStep > StepOf(lesson); };
        const bool food = isPast(TutorialType::UpgradeMeatProduction);
        const bool units = isPast(TutorialType::BuyCharacter);
        const bool evolution = isPast(TutorialType::Evolution);
        const auto tabWasTaught = [&](MainButtonType tab) {
            return _save.isGamePlusStarted || (food && tab == MainButtonType::BaseUpgrades) ||
                   (units && tab == MainButtonType::Upgrades);
        };
        const auto pageWasTaught = [&](MainMenuSubScreenType page) {
            using Page = MainMenuSubScreenType;
            return _save.isGamePlusStarted || (food && page == Page::BaseUpgrade) ||
                   (units && page == Page::Upgrades) || (evolution && page == Page::Evolution);
        };
        Set("bottomMainButtonsData", _save.bottomMainButtonsData,
            CompleteTabs(_save.bottomMainButtonsData, _initData.bottomMainButtonsData,
                         &BottomMainButtonsSaveData::mainButtonType, tabWasTaught));
        Set("bottomSubButtonsData", _save.bottomSubButtonsData,
            CompleteTabs(_save.bottomSubButtonsData, _initData.bottomSubButtonsData,
                         &BottomSubButtonsSaveData::subButtonType, pageWasTaught));
    }

    /// The player is on the last timeline opened, as timelines open one after another, each when the player moves on
    /// to it. Where the stage on it does not fit, the global stage tells it. A timeline's record that could not be read
    /// says nothing of it, and the save's own timeline and global stage do.
    void RepairCurrentTimeLine() {
        int& current = _save.currentTimeLineId;
        const bool isKnown =
            !IsUnread("currentTimeLineId") && current >= 0 && current < std::ssize(_save.timeLinesData);
        if (isKnown && IsTimeLineFieldUnread(current, "isOpened"))
            Set(TimeLineField(current, "isOpened"), _save.timeLinesData[current].isOpened, true);
        if (!isKnown || !_save.timeLinesData[current].isOpened)
            Set("currentTimeLineId", current, LastOpenedTimeLine());
        for (int id = 0; id < current; ++id)
            Set(TimeLineField(id, "isOpened"), _save.timeLinesData[id].isOpened, true);

        LevelTimeLineSaveData& timeLine = _save.timeLinesData[current];
        const std::string stageField = TimeLineField(current, "playerStageId");
        const int lastStage = LastStageOf(timeLine);
        const auto fits = [lastStage](std::int64_t stage) { return stage >= 0 && stage <= lastStage; };
        const std::int64_t stageOfGlobal = std::int64_t{_save.globalStage} - FirstGlobalStageOf(current);
        if ((IsTimeLineFieldUnread(current, "playerStageId") || !fits(timeLine.playerStageId)) &&
            !IsUnread("globalStage") && fits(stageOfGlobal))
            Set(stageField, timeLine.playerStageId, static_cast<int>(stageOfGlobal));
    }

    void RepairTimeLine(LevelTimeLineSaveData& timeLine) {
        const auto field = [&](std::string_view name) { return TimeLineField(timeLine.timeLineId, name); };
        const std::vector<LevelStage>& stages = _content.timeLines.timeLines.at(timeLine.timeLineId).stages;
        const int lastStage = LastStageOf(timeLine);
        Clamp(field("playerStageId"), timeLine.playerStageId, 0, lastStage);
        // An enemy just past the last stage is one that the level starts over with.
        if (timeLine.enemyStageId != lastStage + 1)
            Clamp(field("enemyStageId"), timeLine.enemyStageId, 0, lastStage);
        Clamp(field("stageBaseLevel"), timeLine.stageBaseLevel, 0, SharedData::HighestBaseHealthLevel());
        Clamp(field("gainResourceUpgradeLevel"), timeLine.gainResourceUpgradeLevel, 0,
              SharedData::HighestFoodGenerationLevel(timeLine.timeLineId));

        // The first unit is always owned.
        std::vector<int> bought{0};
        for (int position = 1; position < std::ssize(stages[timeLine.playerStageId].characters); ++position)
            if (std::ranges::count(timeLine.openedCharacters, position) > 0)
                bought.push_back(position);
        Set(field("openedCharacters"), timeLine.openedCharacters, bought);
    }

    void RepairPosition() {
        // Each evolution and each move to the next timeline raises the global stage by one, and a move sets it to the
        // first stage of the new timeline at most: it rightly lags behind when a timeline was won from an early stage.
        const int current = _save.currentTimeLineId;
        const LevelTimeLineSaveData& timeLine = _save.timeLinesData.at(current);
        const int playerStage = timeLine.playerStageId;
        const int firstStage = FirstGlobalStageOf(current);
        if (_save.globalStage < current + playerStage || _save.globalStage >= firstStage + StagesPerTimeLine)
            Set("globalStage", _save.globalStage, firstStage + playerStage);
        // Only a win over the enemy of the last stage completes the timeline, and that enemy stays the next.
        if (timeLine.enemyStageId < LastStageOf(timeLine))
            Set("isCurrentTimeLineCompleted", _save.isCurrentTimeLineCompleted, false);

        const auto& quests = _content.timeLines.timeLines.front().stages.at(playerStage).dailyQuests;
        Clamp("currentQuestId", _save.currentQuestId, SaveData::NoQuest, static_cast<int>(quests.size()));
        // The quests of the first epoch begin after its first battles; a text without the key would begin them at once.
        if (_save.globalStage == 0 && _save.stageTry < SharedData::BattlesBeforeFirstQuest)
            Set("currentQuestId", _save.currentQuestId, SaveData::NoQuest);
    }

    void RepairSkillsAndCards() {
        // Only a skill that the player could choose goes into a battle; a text without the key names skill 0.
        const auto equipped = static_cast<std::size_t>(_save.equippedSkillId);
        if (equipped >= _save.skillsData.size() || !_save.skillsData[equipped].isPurchased ||
            _save.skillsData[equipped].isBlocked)
            Set("equippedSkillId", _save.equippedSkillId, SaveData::NoSkill);
        for (SkillsData& skill : _save.skillsData)
            Clamp(fmt::format("skillsData[{}].blockTime", skill.id), skill.blockTime, 0, LastTimeStamp);
        for (const CardsData& card : _content.cards.cardsData)
            Clamp(fmt::format("cardsData[{}].level", card.intId), _save.cardsData.at(card.intId).level, 0,
                  card.maxLevel);
    }

    void RepairCounters() {
        Clamp("coins", _save.coins, 0, Unlimited);
        Clamp("crystals", _save.crystals, 0, Unlimited);
        Clamp("currentQuestProgress", _save.currentQuestProgress, 0, Unlimited);
        Clamp("tutorialStep", _save.tutorialStep, 0, Unlimited);
        Clamp("stageTry", _save.stageTry, -1, Unlimited);
        Clamp("playedTimes", _save.playedTimes, 0, Unlimited);
        Clamp("sessionsCount", _save.sessionsCount, 0, Unlimited);
        Clamp("speedBoostTimeUsedTodayTimes", _save.speedBoostTimeUsedTodayTimes, 0, Unlimited);
        Clamp("shopCrystalsRewardWatchedTimes", _save.shopCrystalsRewardWatchedTimes, 0, Unlimited);
        Clamp("rateUsShownTimes", _save.rateUsShownTimes, 0, Unlimited);
        Clamp("dailyRewardClaimedDaysInRow", _save.dailyRewardClaimedDaysInRow, 0, Unlimited);
    }

    void RepairTimes(std::int64_t deviceTime) {
        if (!DateTimeService::CanShift(deviceTime, _save.cheatAdditionalHours))
            Set("cheatAdditionalHours", _save.cheatAdditionalHours, 0);
        Clamp("lastQuestPickedTime", _save.lastQuestPickedTime, 0, LastTimeStamp);
        Clamp("lastSpeedBoostUsedTime", _save.lastSpeedBoostUsedTime, 0, LastTimeStamp);
        Clamp("installDayTimeStamp", _save.installDayTimeStamp, 0, LastTimeStamp);
        Clamp("todayPlayTimeStamp", _save.todayPlayTimeStamp, 0, LastTimeStamp);
        Clamp("lastShopCrystalsRewardTime", _save.lastShopCrystalsRewardTime, 0, LastTimeStamp);
        Clamp("lastRateUsRequestTime", _save.lastRateUsRequestTime, 0, LastTimeStamp);
        Clamp("dailyRewardLastClaimTimeStamp", _save.dailyRewardLastClaimTimeStamp, 0, LastTimeStamp);
        Clamp("latestQuestPickedTime", _save.latestQuestPickedTime, 0, LastTimeStamp);
        Clamp("latestSpeedBoostUsedTime", _save.latestSpeedBoostUsedTime, 0, LastTimeStamp);
        Clamp("dailyRewardLatestClaimTimeStamp", _save.dailyRewardLatestClaimTimeStamp, 0, LastTimeStamp);
    }

    bool IsUnread(const std::string& place) const { return _unread.contains(place); }

    /// Whether that field of a timeline's record kept its default, alone or with the record or the whole list.
    bool IsTimeLineFieldUnread(int id, std::string_view name) const {
        return IsUnread("timeLinesData") || IsUnread(fmt::format("timeLinesData[{}]", id)) ||
               IsUnread(TimeLineField(id, name));
    }

    static std::string TimeLineField(int id, std::string_view name) {
        return fmt::format("timeLinesData[{}].{}", id, name);
    }

    static int FirstGlobalStageOf(int timeLineId) { return timeLineId * StagesPerTimeLine; }

    int LastStageOf(const LevelTimeLineSaveData& timeLine) const {
        return static_cast<int>(_content.timeLines.timeLines.at(timeLine.timeLineId).stages.size()) - 1;
    }

    int LastOpenedTimeLine() const {
        int lastOpened = 0;
        for (const LevelTimeLineSaveData& timeLine : _save.timeLinesData)
            if (timeLine.isOpened)
                lastOpened = timeLine.timeLineId;
        return lastOpened;
    }

    template <class T>
    void Set(std::string_view name, T& field, T value) {
        if (field != value)
            _changed.emplace_back(name);
        field = std::move(value);
    }

    template <class T>
    void Clamp(std::string_view name, T& field, int lowest, T highest) {
        Set(name, field, std::clamp<T>(field, lowest, highest));
    }

    SaveData& _save;
    const SaveData& _initData;
    const Content& _content;
    const std::set<std::string>& _unread;
    std::vector<std::string> _changed;
};

} // namespace

std::vector<std::string> RepairSave(SaveData& save, const SaveData& initData, const Content& content,
                                    std::int64_t deviceTime, const std::set<std::string>& unread) {
    return SaveRepair(save, initData, content, unread).Run(deviceTime);
}

std::vector<std::string> RewindFutureStamps(SaveData& save, std::int64_t now) {
    const std::chrono::local_days today = DateTimeService::DateOf(now);
    const std::chrono::local_days tomorrow = today + std::chrono::days(1);
    std::vector<std::string> rewound;
    const auto rewind = [&](std::string field, std::int64_t& stamp, std::chrono::local_days lastDateKept) {
        if (DateTimeService::DateOf(stamp) <= lastDateKept)
            return false;
        stamp = now;
        rewound.push_back(std::move(field));
        return true;
    };
    // The date of a daily allowance stays taken, so that the clock coming back to it does not give it again.
    const auto rewindAllowance = [&](std::string field, std::int64_t& stamp, std::int64_t& latest) {
        const std::int64_t taken = stamp;
        if (rewind(std::move(field), stamp, tomorrow))
            latest = std::max(latest, taken);
    };
    rewindAllowance("lastQuestPickedTime", save.lastQuestPickedTime, save.latestQuestPickedTime);
    rewind("lastMeatRewardedUsedTime", save.lastMeatRewardedUsedTime, today);
    rewindAllowance("lastSpeedBoostUsedTime", save.lastSpeedBoostUsedTime, save.latestSpeedBoostUsedTime);
    rewind("installDayTimeStamp", save.installDayTimeStamp, today);
    rewind("todayPlayTimeStamp", save.todayPlayTimeStamp, today);
    rewind("lastShopCrystalsRewardTime", save.lastShopCrystalsRewardTime, today);
    rewind("lastRateUsRequestTime", save.lastRateUsRequestTime, today);
    rewindAllowance("dailyRewardLastClaimTimeStamp", save.dailyRewardLastClaimTimeStamp,
                    save.dailyRewardLatestClaimTimeStamp);
    for (SkillsData& skill : save.skillsData)
        rewind(fmt::format("skillsData[{}].blockTime", skill.id), skill.blockTime, today);
    return rewound;
}
