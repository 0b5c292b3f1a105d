/*
 * Gets a simulated player through the menu by touches, looking at the state of the interface
 * between them. Opening a page and using a control both come down to Tap, which retries until the
 * control takes the touch and then has Settle clear whatever the tap brought up. Settle answers
 * hints and popups through AnswerPrompt, which touches directly or by TryTap and not by Tap, so
 * the two do not call each other in circles. When a wait outlasts Patience, GiveUp throws with a
 * description of where the game stood.
 */
#include "tools/playtest/autoplay/MenuHands.h"

#include "engine/widgets/ScrollView.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/guidance/TutorialHintView.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "game/ui/main_menu/tabs/MainBottomPanel.h"

#include <fmt/ranges.h>

namespace {

using Page = MainMenuSubScreenType;

// In seconds.
constexpr double Glance = 0.2;
constexpr double BetweenTaps = 0.3;
/// Long enough for a lesson to begin on a popup.
constexpr double ReadingTime = 0.8;
// Bounds one wait, not a whole errand: Settle, Tap and the separate waits of CloseResult each
// start a new count.
constexpr double Patience = 60;

constexpr int MostTapsToAPage = 8;
constexpr int MostDragsToAControl = 6;

/// The ways out of a popup that lose nothing, best first.
constexpr std::array PopupButtons{"ClaimButton", "CancelButton", "NextButton", "CloseButton"};

// Depth first, so of several matches the first in tree order wins. An inactive node hides its
// whole subtree, which keeps the controls of closed pages out.
const Node* FindActive(const Node& node, std::string_view name) {
    if (!node.IsActive())
        return nullptr;
    if (PathEndsWith(node, name))
        return &node;
    for (const Node* child : node.Children())
        if (const Node* found = FindActive(*child, name))
            return found;
    return nullptr;
}

// The search starts at the node itself. A null node gives null, so ScrollTo needs just one check
// for a missing control and for one outside any list.
const Node* ScrollViewAround(const Node* node) {
    while (node && !node->Find<ScrollView>())
        node = node->Parent();
    return node;
}

} // namespace

// Rest has to last: four glances of 0.2 s in a row must find nothing to answer before `quiet`
// reaches 0.8. Anything else sets the count back to zero, because a popup may follow shortly after
// the last one closes. A battle ends the loop at once.
void MenuHands::Settle() {
    const UIService& ui = Game().uiService;
    const double deadline = _playtest.Seconds() + Patience;
    std::vector<ScreenType> seen = ui.ActiveScreens();
    for (double quiet = 0; quiet < ReadingTime && !Game().sharedData.InGame;) {
        if (_playtest.Seconds() > deadline)
            GiveUp("the menu does not come to rest");
        _playtest.Wait(Glance);
        // The exchange stores the new list and returns the old one, so this is true when a screen
        // has come or gone since the last look. The longer wait then gives a lesson time to begin
        // before a button is tapped.
        if (std::exchange(seen, ui.ActiveScreens()) != ui.ActiveScreens())
            _playtest.Wait(ReadingTime);
        else if (_stopsAtEnding && ui.IsScreenShowing(ScreenType::GameComplete) && !ui.IsInputBlocked())
            return;
        else if (!AnswerPrompt() && IsMenuQuiet()) {
            quiet += Glance;
            continue;
        }
        quiet = 0;
    }
}

// The list must hold the main menu and nothing else, so a popup on top of it already counts as
// unrest.
bool MenuHands::IsMenuQuiet() const {
    const UIService& ui = Game().uiService;
    return ui.ActiveScreens() == std::vector{ScreenType::MainMenuScreen} && !ui.IsInputBlocked() &&
           !Game().sharedData.HasPendingResources();
}

// The frame goes first: while a lesson frames a control, that is what gets touched, and popups are
// tried only when no frame is followed.
bool MenuHands::AnswerPrompt() {
    return !Game().uiService.IsInputBlocked() && (FollowFrame() || AnswerPopup());
}

bool MenuHands::FollowFrame() {
    const TutorialHintView& overlay = Game().uiService.HintView();
    const Node* target = overlay.ShownTarget();
    // Play is tapped when the shopping is done.
    if (!target || overlay.ShowsBubble() || target->Name() == "PlayButton")
        return false;
    // Touches the middle of the framed target directly, without asking CanTap as TryTap does.
    _playtest.Touch(_playtest.GetEngine().GetViewport().ToPixels(target->GlobalRect()).Center());
    return true;
}

bool MenuHands::AnswerPopup() {
    for (const ScreenType screen : std::vector(Game().uiService.ActiveScreens())) {
        if (screen == ScreenType::MainMenuScreen)
            continue;
        // The slashes on both sides make the screen's name match a whole step of the path, so a
        // CloseButton that belongs to another screen is passed over.
        const std::string popup = fmt::format("/{}/", ToString(screen));
        for (const char* button : PopupButtons)
            for (const VisibleNode& visible : _playtest.FindAll(button))
                if (const std::string path = visible.node->Path(); path.find(popup) != path.npos && TryTap(path))
                    return true;
    }
    return false;
}

bool MenuHands::CanOpen(Page page) const {
    const SharedData& shared = Game().sharedData;
    return shared.IsBottomButtonOpened(MainBottomPanel::TabOf(page)) && shared.IsBottomSubButtonOpened(page);
}

// Each round looks again at where the menu is and taps once. For a page on another tab that is
// first the tab, and then the sub tab if the tab did not open on the wanted page.
void MenuHands::OpenPage(Page page) {
    const MainMenuScreen& menu = Game().uiService.MainMenu();
    // A hint or a popup that a tab brings up can lead somewhere else.
    for (int taps = 0; menu.ActivePageType() != page; ++taps) {
        if (taps == MostTapsToAPage)
            GiveUp(fmt::format("the page {} does not open", ToString(page)));
        const MainButtonType tab = MainBottomPanel::TabOf(page);
        const bool isOnTab = MainBottomPanel::TabOf(menu.ActivePageType()) == tab;
        Tap(isOnTab ? fmt::format("SubTab{}", ToString(page)) : fmt::format("Tab{}", ToString(tab)));
    }
}

// ScrollTo may return without having reached the control. Tap then keeps trying and is the one
// that throws.
void MenuHands::Use(Page page, std::string_view control) {
    OpenPage(page);
    ScrollTo(control);
    Tap(control);
}

bool MenuHands::TryTap(std::string_view control) {
    if (!_playtest.CanTap(control))
        return false;
    _playtest.Tap(control);
    return true;
}

void MenuHands::Tap(std::string_view control) {
    const double deadline = _playtest.Seconds() + Patience;
    while (!TryTap(control)) {
        if (_playtest.Seconds() > deadline)
            GiveUp(fmt::format("{} cannot be tapped", control));
        // A popup may be what covers the control, so one is answered before each new try.
        AnswerPopup();
        _playtest.Wait(Glance);
    }
    _playtest.Wait(BetweenTaps);
    // A tap that starts a battle gets here too, and Settle returns as soon as the battle runs.
    if (!IsMenuQuiet())
        Settle();
}

// Drags the list until the control can be tapped, at most six times, measuring anew before each
// drag.
void MenuHands::ScrollTo(std::string_view control) {
    const Viewport& viewport = _playtest.GetEngine().GetViewport();
    for (int drags = 0; drags < MostDragsToAControl && !_playtest.CanTap(control); ++drags) {
        const Node* node = FindActive(Game().scene.Canvas(), control);
        const Node* scrollView = ScrollViewAround(node);
        if (!scrollView)
            return;
        const Rect view = viewport.ToPixels(scrollView->GlobalRect());
        // A scroll view was found, so `node` is not null here.
        const Vec2 away = viewport.ToPixels(node->GlobalRect()).Center() - view.Center();
        const Vec2 axis = scrollView->Find<ScrollView>()->Axis() == ScrollAxis::Vertical ? Vec2{0, 1} : Vec2{1, 0};
        // Half the distance goes to either side of the view's centre. In a view 1000 pixels high,
        // a control 300 away gives a reach of 150 and a drag of 300. One 1200 away is clamped from
        // 600 to 400, which keeps the finger inside the view, and the drag of 800 leaves the rest
        // to the next round.
        const Vec2 reach = glm::clamp(away / 2.0f, -0.4f * view.Size(), 0.4f * view.Size()) * axis;
        DragAndHold(view.Center() + reach, view.Center() - reach);
    }
}

// The finger rests before it lifts, so that the list does not glide past the control.
void MenuHands::DragAndHold(Vec2 from, Vec2 to) {
    using enum TouchInput::Phase;
    // The shares are points on the way: a drag from 650 to 350 posts 650, 590, 350 and 350 again,
    // with a pause after each.
    for (const auto& [phase, share] : {std::pair{Down, 0.0f}, {Move, 0.2f}, {Move, 1.0f}, {Up, 1.0f}}) {
        _playtest.PostTouch(phase, 0, glm::mix(from, to, share));
        _playtest.Wait(BetweenTaps);
    }
}

void MenuHands::ClaimQuest() {
    if (Game().uiService.MainMenu().QuestWidget().OffersReward())
        Use(Page::Battle, "TakeRewardButton");
}

void MenuHands::StartBattle() {
    Use(Page::Battle, "PlayButton");
    // Tap has let the menu settle by now, so without a battle the touch has led nowhere.
    if (!Game().sharedData.InGame)
        GiveUp("the battle does not start");
}

void MenuHands::CloseResult() {
    const UIService& ui = Game().uiService;
    const auto isShown = [&ui] { return ui.IsScreenShowing(ScreenType::WinScreen); };
    if (!_playtest.WaitUntil(isShown, Patience))
        GiveUp("the battle has no result");
    const double deadline = _playtest.Seconds() + Patience;
    // The result may take several taps to go, so it is answered again and again, with time to read
    // in between.
    while (isShown()) {
        if (_playtest.Seconds() > deadline)
            GiveUp("the result does not close");
        _playtest.Wait(ReadingTime);
        AnswerPopup();
    }
    // The coins arrive after the screen has closed. Returning earlier would let the caller decide
    // on purchases with too low a balance.
    if (!_playtest.WaitUntil([this] { return Game().sharedData.BufferedCoinsBonus <= 0; }, Patience))
        GiveUp("the battle's coins do not fly in");
}

void MenuHands::GiveUp(std::string_view reason) const {
    const SaveData& save = Game().sharedData.SaveData;
    throw std::runtime_error(fmt::format("Autoplay is stuck: {} (stage {}, battle {}, screens {}, page {})", reason,
                                         save.globalStage, save.playedTimes, fmt::join(_playtest.Screens(), " "),
                                         ToString(Game().uiService.MainMenu().ActivePageType())));
}
