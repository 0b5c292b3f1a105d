/*
 * Places the home page's parts around the spawn panel and builds Play and the new-game button from
 * one helper. The coin counter and the food button are created inactive and wait for the battle,
 * while `BattleSubScreen::Init` picks which main action shows.
 */
#include "engine/scene/NodeMotions.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/main_menu/MenuMetrics.h"
#include "game/ui/main_menu/battle/BattleSubScreen.h"
#include "game/ui/main_menu/battle/CoinsCollected.h"
#include "game/ui/main_menu/battle/FightSplash.h"
#include "game/ui/main_menu/battle/RewardedMeatButton.h"

using namespace MenuMetrics;

namespace {

Button& AddMainAction(Node& page, std::string name, ButtonColor color, std::string_view icon, std::string key,
                      float textSize) {
    // The panel's top edge is the origin, so the centre is 68 above it. Half of the 128 height is
    // 64, which leaves the button 4 units clear of the panel.
    auto& button = page.Create<ThemedButton>(std::move(name), OnSpawnPanel(Anchor::Center, {0, 68}, {390, 128}), color);
    Node& emblem = AddIcon(button.Top(), icon, At(Anchor::Left, {58, 0}, {92, 92})).GetNode();
    // One round takes 1.8 + 0.1 + 0.14 + 0.25 = 2.29 seconds, and it ends at angle 0, so the next
    // starts without a jump.
    emblem.Add<LoopingMotion>(RealTime,
                              Sequence(Interval(1.8f), RotateTo(emblem, 12, 0.1f), RotateTo(emblem, -9, 0.14f),
                                       RotateTo(emblem, 0, 0.25f, Ease::OutBack)));
    AddLabel(button.Top(), "Label", Fill(112, 0, 10, 0), Theme::Outlined(textSize), std::move(key));
    return button;
}

} // namespace

void BattleSubScreen::BuildLayout() {
    Node& page = GetNode();
    _playButton = &AddMainAction(page, "PlayButton", ButtonColor::Yellow, "swords", "battle.play", 60);
    _endGameResetButton =
        &AddMainAction(page, "EndGameResetButton", ButtonColor::Green, "hourglass", "battle.new_game", 38);

    _coinsCollected = &page.CreateInactive<CoinsCollected>("CoinsCollected", At(Anchor::Top, {0, -146}, {220, 64}));
    // The node has no size and serves as a point, on which the splash centres its streak and
    // label.
    _fightSplash = &page.Create<FightSplash>("FightSplash", Centered({0, 105}, {0, 0}), _services);

    _rewardedMeatButton = &page.CreateInactive<RewardedMeatButton>("RewardedMeatButton",
                                                                   OnSpawnPanel(Anchor::Right, {-106, 26}, {192, 84}));
}
