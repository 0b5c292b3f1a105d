/*
 * Connects the controls that `BuildLayout` creates to the shared data, the save and the services.
 * Handlers are hooked once, in the constructor, while `Show` reloads the displayed values each
 * time, as they may have changed since. Battle cheats work only while there is a level. The
 * switches set flags in the shared data; coins, crystals, extra hours and the tutorial skip also
 * write the save.
 */
#include "game/ui/cheats/CheatsScreen.h"

#include "engine/platform/Device.h"
#include "engine/widgets/InputField.h"
#include "game/battle/level/LevelViewController.h"
#include "game/battle/skills/SkillsController.h"
#include "game/core/Amounts.h"
#include "game/core/DateTimeService.h"
#include "game/core/SharedData.h"
#include "game/guidance/hints/HintService.h"
#include "game/services/ads/AdsService.h"
#include "game/services/balance/BalanceService.h"
#include "game/services/daily_reward/DailyRewardService.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/SettingsToggle.h"

#include <charconv>

namespace {

// The button labels in `BuildLayout` spell these amounts out, so change both together.
constexpr int MeatPerTap = 100;
constexpr int CoinsPerTap = 1'000'000;
constexpr int CrystalsPerTap = 100;
constexpr int StepAfterAllLessons = 10'000;
/// Without a limit, game time could grow so large that an ordinary frame no longer adds to it.
constexpr float HighestSpeed = 100;
constexpr Color NotAppliedTint{1, 0, 0, 1};
constexpr Color AppliedTint{0, 1, 0, 1};

/// Nothing unless the whole text, blanks around it aside, is a finite number that a `T` can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // For a text of blanks alone the search gives `npos`, and adding 1 wraps it to 0, which leaves
    // an empty text that fails to parse below.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // `from_chars` accepts neither leading blanks nor a plus sign, so " +5" must be cut to "5".
    // The `min` covers the case where nothing else is left.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, or "5x" would pass as 5. The last test rejects "inf"
    // and "nan", which `from_chars` reads as valid floats.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The `g` format drops trailing zeros, so 2 is shown as "2" and 0.5 as "0.5".
std::string SpeedText(float speed) {
    return fmt::format("{:g}", speed);
}

} // namespace

CheatsScreen::CheatsScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    // Must come first: the hooks below dereference the pointers that it sets.
    BuildLayout();
    HookBattleButtons();
    HookProgressButtons();
    HookToggles();
    HookDailyRewardControls();
    HookServiceButtons();
    _whileAlive += _timeScaleInputField->Changed.Subscribe(this, &CheatsScreen::OnTimeScaleChanged);
    _whileAlive += _timeScaleInputField->EditEnded.Subscribe(this, &CheatsScreen::OnTimeScaleEdited);
    _whileAlive += _timeCheatInputField->Changed.Subscribe(this, &CheatsScreen::OnHoursChanged);
}

void CheatsScreen::Show(bool instant) {
    UpdateToggles();
    UpdateInputFields();
    UpdateDailyRewardInfo();
    ScreenBase::Show(instant);
}

void CheatsScreen::HookBattleButtons() {
    const auto onClickWithLevel = [this](Button& button, auto cheat) {
        OnClick(button, [this, cheat] {
            // Tested at each click and not when hooking, since a level may begin or end in
            // between.
            if (_services.sharedData.LevelController)
                cheat();
        });
    };
    // Wins by reporting the enemy's base as destroyed, with no delay.
    onClickWithLevel(*_winButton, [this] { Fire(BaseDestroySignal{.IsPlayerBase = false, .Delay = 0}); });
    onClickWithLevel(*_loseButton, [this] {
        PlaySound(SoundType::CloseButtonClick);
        Fire(QuitBattleSignal{.MinedCoinForBattle = 0});
    });
    onClickWithLevel(*_setMeatButton, [this] { Fire(MeatRewardAddSignal{MeatPerTap}); });
    onClickWithLevel(*_nextTimelineButton, [this] { SkipToNextTimeline(); });
    // The entry is captured by copy, so the handler does not depend on `_skillButtons` staying as
    // it is.
    for (const CheatSkillButton& skill : _skillButtons)
        onClickWithLevel(*skill.button, [this, skill] { _services.skillsController.CheatSkillUse(skill.skillType); });
}

void CheatsScreen::HookProgressButtons() {
    OnClick(*_plusCoinsButton, [this] {
        PlaySound(SoundType::UiClick);
        Credit(Save().coins, CoinsPerTap);
        WriteSave();
        Fire<UpdateCurrencySignal>();
        Fire<UpdateAlertImagesSignal>();
    });
    OnClick(*_plusCrystalsButton, [this] {
        PlaySound(SoundType::UiClick);
        _services.sharedData.EarnCrystals(CrystalsPerTap);
        WriteSave();
        Fire<UpdateCurrencySignal>();
    });
    OnClick(*_resetButton, [this] { Fire<ResetProgressSignal>(); });
}

void CheatsScreen::HookToggles() {
    // Toggle and flag are captured by reference and must outlive the handler. They refer to the
    // objects themselves, not to the parameters, so they stay valid after `flips` returns.
    const auto flips = [this](SettingsToggle& toggle, bool& flag) {
        OnClick(toggle.ToggleButton(), [&toggle, &flag] {
            flag = !flag;
            toggle.SetToggle(flag, false);
        });
    };
    flips(*_gainMeatToggle, _services.sharedData.CheatMeatProduction);
    flips(*_cheatAdsToggle, _services.sharedData.CheatAds);
    flips(*_cheatSkillsToggle, _services.sharedData.CheatSkills);
    // Not a flip like the others: skipping the tutorial goes one way only.
    OnClick(_cheatTutorialToggle->ToggleButton(), this, &CheatsScreen::SkipTutorial);
}

void CheatsScreen::HookDailyRewardControls() {
    // The handlers hold copies of this lambda, because the local one is gone by the time they run.
    const auto shiftLastClaim = [this](int days) {
        _services.dailyRewardService.CheatShiftLastClaimDays(days);
        UpdateDailyRewardInfo();
    };
    OnClick(*_dailyRewardNextDayButton, [shiftLastClaim] { shiftLastClaim(1); });
    OnClick(*_dailyRewardMissDayButton, [shiftLastClaim] { shiftLastClaim(2); });
    OnClick(*_dailyRewardResetButton, [this] {
        _services.dailyRewardService.CheatReset();
        UpdateDailyRewardInfo();
    });
    OnClick(*_dailyRewardOpenButton, [this] {
        Close();
        Fire(ShowScreenSignal{ScreenType::DailyReward});
    });
    _whileAlive += _dailyRewardDayInputField->EditEnded.Subscribe([this](const std::string& text) {
        // Unreadable text becomes 0 and is ignored together with real zeros and negative days, so
        // only a day from 1 up reaches the service.
        if (const int day = ParseNumber<int>(text).value_or(0); day > 0) {
            _services.dailyRewardService.CheatSetNextDay(day);
            UpdateDailyRewardInfo();
        }
    });
}

void CheatsScreen::HookServiceButtons() {
    OnClick(*_uploadBalanceButton, [this] { _services.balanceService.UploadBalance(); });
    OnClick(*_downloadBalanceButton, [this] {
        // Red from the start of the download, and it stays red unless the balance is applied.
        _downloadBalanceButton->Background().SetColor(NotAppliedTint);
        _services.balanceService.DownloadBalance([this](bool isApplied) { OnBalanceDownloadComplete(isApplied); });
    });
    OnClick(*_adDebuggerButton, [this] { _services.adsService.ShowMediationDebugger(); });
}

void CheatsScreen::UpdateToggles() {
    const SharedData& shared = _services.sharedData;
    _gainMeatToggle->SetToggle(shared.CheatMeatProduction, true);
    _cheatAdsToggle->SetToggle(shared.CheatAds, true);
    _cheatSkillsToggle->SetToggle(shared.CheatSkills, true);
    _cheatTutorialToggle->SetToggle(shared.CheatTutorial, true);
}

void CheatsScreen::UpdateInputFields() {
    // The shared data holds the speed above normal, so 0 is shown as 1 and a typed 3 is stored as
    // 2.
    _timeScaleInputField->SetText(SpeedText(1 + _services.sharedData.CheatTimeScale()));
    _timeCheatInputField->SetText(std::to_string(Save().cheatAdditionalHours));
}

void CheatsScreen::UpdateDailyRewardInfo() {
    _dailyRewardInfoLabel->SetText(_services.dailyRewardService.CheatGetDebugInfo());
}

// Uses `LevelController` without a test, relying on the check that `onClickWithLevel` makes before
// it calls this.
void CheatsScreen::SkipToNextTimeline() {
    SaveData& save = Save();
    if (save.isGameCompleted)
        return;
    // As a win over the last stage's enemy leaves it.
    save.isCurrentTimeLineCompleted = true;
    // The last stage by index: with six stages this is 5.
    _services.sharedData.CurrentTimeLineSaveData().enemyStageId = std::ssize(_services.sharedData.CurrentStages()) - 1;
    save.globalStage = _services.sharedData.LastGlobalStageOfTimeLine();
    // Unlike the lose button, this passes on the coins collected so far.
    Fire(QuitBattleSignal{_services.sharedData.LevelController->AmountCoinsCollectedBattle});
}

void CheatsScreen::SkipTutorial() {
    // Sets the flag and reads its old value in one step, so a second tap changes nothing.
    if (std::exchange(_services.sharedData.CheatTutorial, true))
        return;
    _cheatTutorialToggle->SetToggle(true, false);
    Save().tutorialStep = StepAfterAllLessons;
    _services.sharedData.OpenAllBottomMenusAndSubMenus();
    _services.hintService.CheatHideActiveHint();
    WriteSave();
}

// Applies the speed while it is typed. "250" is cut to 100, shown as such and stored as 99; "0" or
// "-2" runs at normal speed with the text left alone; unreadable text keeps the last speed. Should
// `SetText` raise `Changed` again, the second pass finds nothing to correct and does not repeat.
void CheatsScreen::OnTimeScaleChanged(const std::string& text) {
    const std::optional<float> typed = ParseNumber<float>(text);
    if (!typed)
        return;
    const float speed = *typed <= 0 ? 1 : std::min(*typed, HighestSpeed);
    // A 0 may be the start of "0.5", so the field says 1 only when the edit ends.
    if (speed != *typed && *typed > 0)
        _timeScaleInputField->SetText(SpeedText(speed));
    _services.sharedData.SetCheatTimeScale(speed - 1);
}

// Changes only the text, as the speed was already set to 1 while typing.
void CheatsScreen::OnTimeScaleEdited(const std::string& text) {
    if (const std::optional<float> typed = ParseNumber<float>(text); typed && *typed <= 0)
        _timeScaleInputField->SetText(SpeedText(1));
}

// Runs on each change of the text, so typing "12" saves first 1 and then 12. An empty field, a
// lone minus sign or a shift that the date cannot take keeps the last saved hours.
void CheatsScreen::OnHoursChanged(const std::string& text) {
    const std::optional<int> hours = ParseNumber<int>(text);
    if (!hours || !DateTimeService::CanShift(_services.device.LocalTime(), *hours))
        return;
    Save().cheatAdditionalHours = *hours;
    WriteSave();
}

void CheatsScreen::OnBalanceDownloadComplete(bool isApplied) {
    if (isApplied)
        _downloadBalanceButton->Background().SetColor(AppliedTint);
    // Sent whether or not the balance was applied.
    Fire<RestartGameSignal>();
}
