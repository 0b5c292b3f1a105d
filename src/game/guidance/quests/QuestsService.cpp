/*
 * Chooses, starts and follows up the daily quests. The save holds the current id and progress, and
 * at most one quest object is live. A level build picks or resumes a quest; its reward moves the
 * id on, and the next quest starts after a short pause. `Init` must supply the panel before the
 * first check.
 */
#include "game/guidance/quests/QuestsService.h"

#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/DateTimeService.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/guidance/quests/QuestKinds.h"
#include "game/guidance/quests/QuestPanel.h"
#include "game/signals/FlowSignals.h"

namespace {

constexpr float SecondsBetweenQuests = 1;

} // namespace

QuestsService::QuestsService(const LevelTimeLinesDataSO& timeLines, SharedData& sharedData,
                             SaveLoadService& saveLoadService, const DateTimeService& dateTimeService,
                             SignalBus& signalBus, Scheduler& scheduler)
    : _timeLines(timeLines), _sharedData(sharedData), _saveLoadService(saveLoadService),
      _dateTimeService(dateTimeService), _signalBus(signalBus), _nextQuest(scheduler) {}

void QuestsService::Init(QuestPanel& panel) {
    _panel = &panel;
    _evolution = _signalBus.Subscribe<BeforeStageEvaluateSignal>(this, &QuestsService::OnStageEvaluate);
}

void QuestsService::Dispose() {
    DisposeActiveQuest();
    _evolution.Reset();
}

void QuestsService::CheckQuests() {
    const SaveData& save = _sharedData.SaveData;
    // A running quest is kept as it is, so a level build doesn't rebuild its panel or
    // subscriptions.
    if (_activeQuest && _activeQuest->QuestId() == save.currentQuestId)
        return;
    const bool neverPicked = save.currentQuestId == SaveData::NoQuest;
    if (neverPicked && save.stageTry < SharedData::BattlesBeforeFirstQuest)
        return;
    // A new day goes back to quest 0 with no progress, even if the chain was unfinished. Otherwise
    // the saved quest resumes where it stood.
    if (neverPicked || _dateTimeService.IsNewDaySince(save.lastQuestPickedTime, save.latestQuestPickedTime))
        PickQuest(0);
    ActivateCurrentQuest();
}

void QuestsService::SwitchTimeline() {
    DisposeActiveQuest();
    _sharedData.SaveData.currentQuestProgress = 0;
}

void QuestsService::DisposeActiveQuest() {
    // Cancelled along with the quest, or a pending start would bring up a quest after the caller
    // had ended them.
    _nextQuest.Cancel();
    _activeQuest.reset();
}

void QuestsService::Reset() {
    DisposeActiveQuest();
    _panel->Hide();
}

const LevelStage& QuestsService::CurrentLevelStage() const {
    // Only the stage comes from the current timeline; its content is read from the first one.
    return _timeLines.timeLines.front().stages.at(_sharedData.CurrentTimeLineSaveData().playerStageId);
}

void QuestsService::PickQuest(int id) {
    SaveData& save = _sharedData.SaveData;
    save.currentQuestId = id;
    save.currentQuestProgress = 0;
    // Every pick is stamped, so a new day is measured from the latest quest started, not from the
    // first of the chain.
    _dateTimeService.StampDailyAllowance(save.lastQuestPickedTime);
}

void QuestsService::ActivateCurrentQuest() {
    // A level build during the pause between quests starts the next one itself. The pending start
    // must be called off, or it would pick the same quest again and clear its progress.
    DisposeActiveQuest();
    const std::vector<QuestData>& quests = CurrentLevelStage().dailyQuests;
    const int id = _sharedData.SaveData.currentQuestId;
    // An id past the end means that the chain is finished.
    if (id >= std::ssize(quests))
        return;
    _saveLoadService.SaveData();
    _activeQuest = CreateQuest(quests[id]);
    if (_activeQuest)
        _activeQuest->Activate([this] { OnRewardGranted(); });
}

std::unique_ptr<QuestBase> QuestsService::CreateQuest(const QuestData& questData) const {
    const LevelStage& stage = CurrentLevelStage();
    const QuestContext context{*_panel, static_cast<int>(stage.dailyQuests.size()), _signalBus, _sharedData};
    switch (questData.type) {
    case QuestType::CollectCoins: return std::make_unique<CollectCoinsQuest>(questData, context);
    case QuestType::DefeatEnemies: return std::make_unique<DefeatEnemyQuest>(questData, context);
    case QuestType::ProduceFood: return std::make_unique<ProduceFoodQuest>(questData, context);
    case QuestType::WatchAds: return std::make_unique<WatchAdsQuest>(questData, context);
    case QuestType::SpawnUnits:
        return std::make_unique<SpawnUnitQuest>(questData, context, SpawnUnitQuest::AnyCharacter);
    case QuestType::SpawnUnitsLevel:
        // The parameter is a position in the stage's unit list, turned here into the id that the
        // spawn signal carries.
        return std::make_unique<SpawnUnitQuest>(questData, context, stage.characters.at(questData.additionalParam));
    case QuestType::None: break;
    }
    return nullptr;
}

void QuestsService::OnRewardGranted() {
    DisposeActiveQuest();
    SaveData& save = _sharedData.SaveData;
    // The id is moved on and saved before the pause, so leaving the game during it can't bring
    // back the paid quest. With three quests, paying quest 2 saves id 3 and starts nothing.
    const int next = ++save.currentQuestId;
    save.currentQuestProgress = 0;
    _saveLoadService.SaveData();
    if (next < std::ssize(CurrentLevelStage().dailyQuests))
        _nextQuest.After(RealSeconds(SecondsBetweenQuests), [this, next] { StartQuestWithId(next); });
}

void QuestsService::StartQuestWithId(int id) {
    PickQuest(id);
    ActivateCurrentQuest();
}

void QuestsService::OnStageEvaluate() {
    // The quest is ended before its progress is cleared, so no late signal can count into the
    // cleared value.
    DisposeActiveQuest();
    _sharedData.SaveData.currentQuestProgress = 0;
    _saveLoadService.SaveData();
}
