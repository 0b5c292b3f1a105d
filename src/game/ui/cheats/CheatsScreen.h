/*
 * Holds plain pointers to controls that live on the screen's nodes; they are null until the
 * constructor runs `BuildLayout`, and the class frees none of them. The hooks follow once, and
 * each `Show` then brings the controls up to date.
 */
#pragma once

#include "game/ui/ScreenBase.h"
#include "game/ui/cheats/CheatSkillButton.h"

class InputField;
class SettingsToggle;

/// The developer's panel, in English only. The game goes on behind it.
class CheatsScreen : public ScreenBase {
public:
    CheatsScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;

private:
    void BuildLayout();
    void HookBattleButtons();
    void HookProgressButtons();
    void HookToggles();
    void HookDailyRewardControls();
    void HookServiceButtons();

    void UpdateToggles();
    void UpdateInputFields();
    // Also runs after each daily reward cheat made here, so the text follows at once.
    void UpdateDailyRewardInfo();

    void SkipToNextTimeline();
    void SkipTutorial();
    void OnTimeScaleChanged(const std::string& text);
    void OnTimeScaleEdited(const std::string& text);
    void OnHoursChanged(const std::string& text);
    void OnBalanceDownloadComplete(bool isApplied);

    Button* _winButton = nullptr;
    Button* _loseButton = nullptr;
    Button* _setMeatButton = nullptr;
    Button* _nextTimelineButton = nullptr;
    // One entry for each skill in the content, so their number is not fixed here.
    std::vector<CheatSkillButton> _skillButtons;

    Button* _plusCoinsButton = nullptr;
    Button* _plusCrystalsButton = nullptr;
    Button* _resetButton = nullptr;

    SettingsToggle* _gainMeatToggle = nullptr;
    SettingsToggle* _cheatAdsToggle = nullptr;
    SettingsToggle* _cheatSkillsToggle = nullptr;
    // Once on, a tap no longer turns it off.
    SettingsToggle* _cheatTutorialToggle = nullptr;

    InputField* _timeScaleInputField = nullptr;
    InputField* _timeCheatInputField = nullptr;

    Label* _dailyRewardInfoLabel = nullptr;
    InputField* _dailyRewardDayInputField = nullptr;
    Button* _dailyRewardResetButton = nullptr;
    Button* _dailyRewardNextDayButton = nullptr;
    Button* _dailyRewardMissDayButton = nullptr;
    Button* _dailyRewardOpenButton = nullptr;

    Button* _uploadBalanceButton = nullptr;
    // Keeps its full type because the handlers tint its background to show how the download went.
    ThemedButton* _downloadBalanceButton = nullptr;
    Button* _adDebuggerButton = nullptr;
};
