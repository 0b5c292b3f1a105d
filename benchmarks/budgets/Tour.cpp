#include "benchmarks/budgets/DrawnPlay.h"
#include "benchmarks/budgets/Measurements.h"
#include "benchmarks/budgets/Report.h"
#include "engine/widgets/Button.h"
#include "game/battle/level/LevelViewController.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "game/signals/FlowSignals.h"
#include "game/signals/ScreenSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tools/playtest/SaveEdits.h"

#include <set>
#include <span>

namespace {

/// Of every frame: a page, a popup, the wipe and the battle alike.
constexpr double LongestFrame = 16;
constexpr std::string_view Battle = "running battle";
/// As a window manager makes them: a small window, then one maximised on a desktop, more than twice as large.
constexpr glm::ivec2 SmallWindow{400, 700};
constexpr glm::ivec2 LargeWindow{1080, 1920};

/// The tabs that a player taps to see every page, each page reached first by one of the ways a player goes. The tour
/// takes the two ways by turns from stage to stage.
constexpr std::array<std::string_view, 9> OneWay{"TabBaseUpgrades",   "SubTabSkills", "SubTabCards",
                                                 "SubTabBaseUpgrade", "TabUpgrades",  "SubTabEvolution",
                                                 "TabTimeline",       "TabShop",      "TabBattle"};
constexpr std::array<std::string_view, 10> OtherWay{
    "TabUpgrades",  "SubTabEvolution",   "SubTabUpgrades", "TabBaseUpgrades", "SubTabCards",
    "SubTabSkills", "SubTabBaseUpgrade", "TabShop",        "TabTimeline",     "TabBattle"};
constexpr std::array<std::span<const std::string_view>, 2> PagesInTurn{OneWay, OtherWay};

/// The popups that the game brings up by itself, when their time comes; the others each have a button.
constexpr std::array AnnouncedPopups{ScreenType::RateUsScreen,
                                     ScreenType::ItemUnlockScreen,
                                     ScreenType::NewTimeLineInfo,
                                     ScreenType::SwitchToNextTimeLine,
                                     ScreenType::GameComplete,
                                     ScreenType::EndGameReset,
                                     ScreenType::SwitchToNextTimeLineLoading};

/// The most that the process held, in megabytes: at the tour's own window size, and while the window was large.
struct PeakMemory {
    double atSize = 0;
    double large = 0;
};

/// The frames from one thing that the player does to the next.
struct Leg {
    std::string name;
    int stage = 0;
    std::vector<Timing> frames;
};

/// Shows everything once, by taps as a player would, as soon as a player could. It is the same frame for frame each
/// time.
class Tour {
public:
    Tour() : _timing(_play.FramePrepared.Subscribe([this](Timing frame) { _legs.back().frames.push_back(frame); })) {}

    std::vector<Leg> Run() {
        Begin("from the logo to the menu");
        MakeVeteran(_save, _player.Options().clock);
        // Enough for the daily gifts to have their button.
        _save.sessionsCount = 10;
        WaitForInput();
        for (int stage = 0; stage < _game.content.timeLines.GlobalStageCount(); ++stage) {
            Enter(stage);
            VisitPages("");
            if (stage == 0) {
                Resize("on the menu");
                VisitPopups();
                ChangeLanguage();
                VisitPages("in German, ");
            }
            Fight();
            // On to the next stage as a player goes, but for the last.
            LeaveResult();
            if (stage + 1 == _game.content.timeLines.GlobalStageCount())
                continue;
            if (_game.sharedData.HasNextStage())
                Evolve();
            else
                TravelToNextTimeline();
        }
        ExpectEveryTabTapped(_ui.MainMenu().GetNode());
        NotePeak(false);
        return std::move(_legs);
    }

    /// In megabytes, after `Run`.
    const PeakMemory& Peaks() const { return _peaks; }

private:
    void Begin(std::string_view name) { _legs.push_back({std::string(name), _save.globalStage}); }

    void WaitForInput() {
        _player.Wait(1.5);
        WaitForFreeInput();
        HidePopups();
    }

    void WaitForFreeInput() {
        if (!_player.WaitUntil([this] { return !_ui.IsInputBlocked(); }))
            throw std::runtime_error(fmt::format("Input stays blocked: {}", _legs.back().name));
    }

    void HidePopups() {
        for (const ScreenType screen : std::vector(_ui.ActiveScreens()))
            if (screen != ScreenType::MainMenuScreen)
                _ui.HideScreen(screen, true);
    }

    /// With each skill in turn, and the cards that bring effects of their own.
    void Enter(int stage) {
        if (_largeSinceNote)
            NotePeak(false);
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

    /// Each step is named after the page that the tap leaves and the tab that it taps.
    void VisitPages(std::string_view when) {
        for (const std::string_view tab : PagesInTurn.at(_save.globalStage % PagesInTurn.size())) {
            const MainMenuSubScreenType from = _ui.MainMenu().ActivePageType();
            Begin(fmt::format("{}{} from page {}", when, tab, ToString(from)));
            Tap(tab);
            _player.Wait(0.7);
            if (_ui.MainMenu().ActivePageType() == from)
                throw std::runtime_error(fmt::format("{} did not leave the page {}", tab, ToString(from)));
        }
    }

    void VisitPopups() {
        Open(ScreenType::Settings, "SettingsButton");
        Resize("with the settings open");
        Open(ScreenType::ChoseLanguageScreen, "LanguageButton");
        Close(ScreenType::ChoseLanguageScreen);
        Open(ScreenType::ResetProgress, "ResetProgressButton");
        Close(ScreenType::ResetProgress);
        Close(ScreenType::Settings);
        Open(ScreenType::DailyReward, "DailyRewardWidget/OpenButton");
        Resize("with the daily gifts open");
        Close(ScreenType::DailyReward);
        for (const ScreenType popup : AnnouncedPopups) {
            Begin(fmt::format("screen {}", ToString(popup)));
            _play.Act([&] { _ui.ShowScreen(popup, false); });
            _player.Wait(3);
            _ui.HideScreen(popup, false);
            _player.Wait(1.5);
        }
    }

    void ChangeLanguage() {
        Open(ScreenType::Settings, "SettingsButton");
        Open(ScreenType::ChoseLanguageScreen, "LanguageButton");
        Begin("the language changed to German");
        Tap("GermanButton");
        _player.Wait(1.5);
        Close(ScreenType::ChoseLanguageScreen);
        Close(ScreenType::Settings);
    }

    void Open(ScreenType popup, std::string_view button) {
        Begin(fmt::format("screen {}", ToString(popup)));
        Tap(button);
        _player.WaitFor(ToString(popup));
        _player.Wait(1.5);
    }

    /// By its own button, back to what was shown before.
    void Close(ScreenType popup) {
        const std::string name(ToString(popup));
        Begin(fmt::format("closing {}", name));
        const std::string close = name + "/CloseButton";
        Tap(_player.IsVisible(close) ? close : name + "/CancelButton");
        _player.Wait(1.5);
        if (_player.IsVisible(name))
            throw std::runtime_error(fmt::format("{} stays open", name));
    }

    void Resize(std::string_view where) {
        for (const auto& [size, name] : {std::pair{SmallWindow, "small"},
                                         {LargeWindow, "more than twice as large"},
                                         {DrawnPlay::Pixels, "its size again"}}) {
            if (size == LargeWindow)
                NotePeak(true);
            Begin(fmt::format("window made {} {}", name, where));
            _play.Resize(size);
            _player.Wait(1);
        }
    }

    /// Counts the peak since the last note as the large window's, if it has been large since, and starts a new one.
    /// The large rasters that hidden pages were readied with are let go only a few seconds after the window shrinks,
    /// so what follows a large window counts as its own until the next stage.
    void NotePeak(bool largeFromNow) {
        double& peak = _largeSinceNote ? _peaks.large : _peaks.atSize;
        peak = std::max(peak, PeakMegabytes());
        RestartPeakMemory();
        _largeSinceNote = largeFromNow;
    }

    /// By the result's own button, behind the wipe, to the menu and what it announces.
    void LeaveResult() {
        Begin("the wipe after a battle");
        Tap("WinScreen/CloseButton");
        _player.Wait(1.5);
        WaitForFreeInput();
    }

    /// With all the coins that it takes, from the Evolution page.
    void Evolve() {
        HidePopups();
        _save.coins =
            _game.sharedData.CurrentStages().at(_game.sharedData.CurrentTimeLineSaveData().playerStageId + 1).cost;
        if (_ui.MainMenu().ActivePageType() != MainMenuSubScreenType::Evolution) {
            Tap("TabUpgrades");
            _player.Wait(0.7);
            Tap("SubTabEvolution");
            _player.Wait(0.7);
        }
        Begin("Evolve");
        const int stage = _save.globalStage;
        Tap("EvaluateButton");
        _player.Wait(1.5);
        if (_save.globalStage != stage + 1)
            throw std::runtime_error(fmt::format("Evolve did not leave stage {}", stage + 1));
    }

    /// By the button of the announcement that the timeline's last battle was won.
    void TravelToNextTimeline() {
        _player.WaitFor("SwitchToNextTimeLine/NextButton");
        _player.Wait(1.5);
        Begin("the journey to the next timeline");
        const int timeLine = _save.currentTimeLineId;
        Tap("SwitchToNextTimeLine/NextButton");
        _player.WaitFor("NewTimeLineInfo/NextButton");
        _player.Wait(1.5);
        WaitForFreeInput();
        if (_save.currentTimeLineId != timeLine + 1)
            throw std::runtime_error(fmt::format("The journey did not leave timeline {}", timeLine + 1));
        Begin("closing NewTimeLineInfo");
        Tap("NewTimeLineInfo/NextButton");
        WaitForInput();
    }

    /// Each tab and sub-tab of the menu, shown or not, must have been tapped.
    void ExpectEveryTabTapped(const Node& node) const {
        const std::string& name = node.Name();
        const bool tab = name.starts_with("Tab") || name.starts_with("SubTab");
        if (tab && node.Find<Button>() && !_tapped.contains(name))
            throw std::runtime_error(fmt::format("The tour never taps {}", name));
        for (const Node* child : node.Children())
            ExpectEveryTabTapped(*child);
    }

    /// Through the hit test, which must find the control and nothing above it.
    void Tap(std::string_view name) {
        _tapped.emplace(name);
        const Playtest::Hit hit = _player.Tap(name);
        if (!hit || hit->find(name.substr(name.rfind('/') + 1)) == std::string::npos)
            throw std::runtime_error(fmt::format("A tap on {} went to {}", name, hit.value_or("nothing")));
    }

    void Fight() {
        Begin("from Play to the battle");
        Tap("PlayButton");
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
            if (wave == 1 && _save.globalStage == 0)
                PauseAndResize();
            Begin(Battle);
        }
        // The last battle of a timeline is won, for the journey to the next.
        const bool isWon = _save.globalStage % 2 == 0 || !_game.sharedData.HasNextStage();
        LevelBaseBuilding& loser = isWon ? level.View().EnemyBase() : level.View().PlayerBase();
        _play.Act([&] { loser.ApplyDamage(loser.StartHealth() * 2); });
        const Subscription result =
            _game.signalBus.Subscribe<ScreenOpenedSignal>([this] { Begin("screen WinScreen"); });
        _player.WaitFor("WinScreen");
        _player.Wait(2);
    }

    /// The battle's own popups, and its window resized.
    void PauseAndResize() {
        Resize("in a battle");
        Open(ScreenType::Settings, "SettingsButton");
        Open(ScreenType::ExitGame, "ExitLevelButton");
        Close(ScreenType::ExitGame);
        Close(ScreenType::Settings);
    }

    void UseSkill() {
        Tap("SkillUseButton");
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
    std::set<std::string, std::less<>> _tapped;
    PeakMemory _peaks;
    bool _largeSinceNote = false;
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
    Tour first;
    std::vector<Leg> legs = first.Run();
    const PeakMemory peaks = first.Peaks();
    for (int run = 1; run < runs; ++run)
        KeepLeast(legs, Tour().Run());

    std::set<std::string> reported;
    for (const Leg& leg : legs)
        if (reported.insert(leg.name).second)
            ReportLongestFrame(report, leg.name, legs);
    report.AtMost(MostExtraMegabytes, "peak memory above the bare window", peaks.atSize - bareMegabytes, "MB",
                  fmt::format("{:.0f} MB against {:.0f}", peaks.atSize, bareMegabytes));
    // Four times the pixels take larger rasters, which the bare window of the tour's size is no measure for.
    report.Note(fmt::format("the same with the window at {} x {}", LargeWindow.x, LargeWindow.y),
                peaks.large - bareMegabytes, "MB", fmt::format("{:.0f} MB", peaks.large));
    return report.AllKept();
}
