#include "benchmarks/budgets/DrawnPlay.h"
#include "benchmarks/budgets/Measurements.h"
#include "benchmarks/budgets/Report.h"
#include "engine/base/Enum.h"
#include "game/battle/level/LevelViewController.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tools/playtest/SaveEdits.h"

namespace {

/// Of every frame: a page, a popup, the wipe and the battle alike.
constexpr double LongestFrame = 16;
constexpr std::string_view Battle = "running battle";

/// The frames from one thing that the player does to the next.
struct Leg {
    std::string name;
    int stage = 0;
    std::vector<Timing> frames;
};

/// Shows everything once, as soon as a player could. It is the same frame for frame each time.
class Tour {
public:
    Tour() : _timing(_play.FramePrepared.Subscribe([this](Timing frame) { _legs.back().frames.push_back(frame); })) {}

    std::vector<Leg> Run() {
        Begin("from the logo to the menu");
        MakeVeteran(_save, _player.Options().clock);
        WaitForInput();
        for (int stage = 0; stage < _game.content.timeLines.GlobalStageCount(); ++stage) {
            Enter(stage);
            VisitPages();
            if (stage == 0)
                VisitPopups();
            Fight();
        }
        return std::move(_legs);
    }

private:
    void Begin(std::string_view name) { _legs.push_back({std::string(name), _save.globalStage}); }

    void WaitForInput() {
        _player.Wait(1.5);
        if (!_player.WaitUntil([this] { return !_ui.IsInputBlocked(); }))
            throw std::runtime_error(fmt::format("Input stays blocked: {}", _legs.back().name));
        for (const ScreenType screen : std::vector(_ui.ActiveScreens()))
            if (screen != ScreenType::MainMenuScreen)
                _ui.HideScreen(screen, true);
    }

    /// With each skill in turn, and the cards that bring effects of their own.
    void Enter(int stage) {
        SetStage(_save, stage);
        _save.isCurrentTimeLineCompleted = false;
        _save.equippedSkillId = stage % std::ssize(_save.skillsData);
        _game.signalBus.Fire<SetSkillSignal>();
        const std::array cards{CardType::CritChance, CardType::DodgeChance, CardType::BaseRepair};
        for (std::size_t slot = 0; slot < cards.size(); ++slot)
            _save.cardSlotsData.at(slot) = {true, cards[slot]};
        Begin("to a new stage, behind the wipe");
        _game.signalBus.Fire<QuitBattleSignal>();
        WaitForInput();
    }

    void VisitPages() {
        for (const MainMenuSubScreenType page : EnumValues<MainMenuSubScreenType>()) {
            Begin(fmt::format("page {}", ToString(page)));
            _play.Act([&] { _ui.MainMenu().ShowSubScreen(page); });
            _player.Wait(0.7);
        }
        _ui.MainMenu().ShowSubScreen(MainMenuSubScreenType::Battle);
        _player.Wait(0.7);
    }

    void VisitPopups() {
        using enum ScreenType;
        for (const ScreenType popup :
             {Settings, ChoseLanguageScreen, ExitGame, ResetProgress, DailyReward, RateUsScreen, ItemUnlockScreen,
              NewTimeLineInfo, SwitchToNextTimeLine, GameComplete, EndGameReset, SwitchToNextTimeLineLoading}) {
            Begin(fmt::format("screen {}", ToString(popup)));
            _play.Act([&] { _ui.ShowScreen(popup, false); });
            _player.Wait(3);
            _ui.HideScreen(popup, false);
            _player.Wait(1.5);
        }
    }

    void Fight() {
        Begin("from Play to the battle");
        _player.Tap("PlayButton");
        // The last frame before the battle counts as its first: it readies the skill.
        _player.Wait(0.9);
        Begin(Battle);
        WaitForInput();

        LevelViewController& level = *_game.sharedData.LevelController;
        for (int wave = 0; wave < 3; ++wave) {
            SendEveryUnit(level);
            _player.Wait(4);
            if (wave == 1 && _game.skillsController.IsSkillsOpened())
                UseSkill();
        }
        LevelBaseBuilding& loser = _save.globalStage % 2 == 0 ? level.View().EnemyBase() : level.View().PlayerBase();
        _play.Act([&] { loser.ApplyDamage(loser.StartHealth() * 2); });
        const Subscription result =
            _game.signalBus.Subscribe<ScreenOpenedSignal>([this] { Begin("screen WinScreen"); });
        _player.WaitFor("WinScreen");
        _player.Wait(2);
    }

    void UseSkill() {
        _player.Tap("SkillUseButton");
        if (_save.equippedSkillId >= 0)
            throw std::runtime_error(fmt::format("The skill was not used on stage {}", _save.globalStage + 1));
    }

    void SendEveryUnit(LevelViewController& level) {
        _game.signalBus.Fire(MeatRewardAddSignal{100});
        for (const int id : _game.sharedData.CurStage().characters) {
            const Character& unit = _game.sharedData.CharacterData(id);
            _play.Act([&] {
                _game.signalBus.Fire(SpawnCharacterSignal{unit});
                level.SpawnEnemy(id, 2);
            });
        }
    }

    DrawnPlay _play;
    Playtest& _player = _play.Player();
    SceneInstaller& _game = _player.Game();
    UIService& _ui = _game.uiService;
    SaveData& _save = _game.sharedData.SaveData;
    std::vector<Leg> _legs;
    Subscription _timing;
};

void KeepLeast(std::vector<Leg>& best, const std::vector<Leg>& run) {
    for (std::size_t leg = 0; leg < best.size(); ++leg)
        for (std::size_t frame = 0; frame < best[leg].frames.size(); ++frame)
            best[leg].frames[frame].KeepLeast(run.at(leg).frames.at(frame));
}

void ReportLongestFrame(Report& report, std::string_view name, const std::vector<Leg>& legs) {
    Timing longest;
    std::string where;
    for (const Leg& leg : legs) {
        for (std::size_t frame = 0; leg.name == name && frame < leg.frames.size(); ++frame) {
            if (leg.frames[frame].processor > longest.processor)
                where = fmt::format("stage {}, frame {}", leg.stage + 1, frame);
            longest = {std::max(longest.wall, leg.frames[frame].wall),
                       std::max(longest.processor, leg.frames[frame].processor)};
        }
    }
    const std::string remark = fmt::format("{}; {:.1f} ms of processor time", where, longest.processor);
    report.AtMost(LongestFrame, name, longest.wall, "ms", remark);
}

} // namespace

bool MeasureTour(int runs, double bareMegabytes) {
    Report report(fmt::format("Longest frame without its painting, each frame the best of {}", runs));
    std::vector<Leg> legs = Tour().Run();
    const double peak = PeakMegabytes();
    for (int run = 1; run < runs; ++run)
        KeepLeast(legs, Tour().Run());

    std::set<std::string> reported;
    for (const Leg& leg : legs)
        if (reported.insert(leg.name).second)
            ReportLongestFrame(report, leg.name, legs);
    report.AtMost(MostExtraMegabytes, "peak memory above the bare window", peak - bareMegabytes, "MB",
                  fmt::format("{:.0f} MB against {:.0f}", peak, bareMegabytes));
    return report.AllKept();
}
