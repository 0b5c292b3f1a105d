/*
 * Shows the running battle's coin total. Each signal carries the whole total, not an increment,
 * and reaches `Collect` at once or after its delay.
 */
#include "game/ui/main_menu/battle/CoinsCollected.h"

#include "engine/scene/NodeMotions.h"
#include "game/core/NumberFormatter.h"
#include "game/signals/BattleSignals.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/Texts.h"

CoinsCollected::CoinsCollected(Node& node) : Component(node) {
    AddWell(node, "Pill", Fill(), Theme::Shade);
    _coinsCollectedText = &AddLabel(node, "CoinsCollectedText", Fill(14, 0, 14, 0), Theme::Outlined(40, Theme::Gold));
    // The coin itself is part of the text.
    _icon = &node.AddChild("Icon", At(Anchor::Center, {-36, 0}, {44, 44}));
}

void CoinsCollected::Show() {
    // Coins still in flight from an earlier battle would otherwise put their old total over the
    // new 0.
    _tasksWhileEnabled.Cancel();
    ShowCount(0);
    SetActive(true);
}

void CoinsCollected::UpdateCoinsCollectedText(const CoinCollectedBattleSignal& signal) {
    const int count = signal.TotalCoinsCollectedInBattle;
    if (signal.Delay > 0)
        _tasksWhileEnabled.After(RealSeconds(signal.Delay), [this, count] { Collect(count); });
    else
        Collect(count);
}

void CoinsCollected::ShowCount(int count) {
    _currentCollectCount = count;
    _coinsCollectedText->SetText(WithEmoji(Emoji::Coin, NumberFormatter::FormatNumber(count)));
}

void CoinsCollected::Collect(int count) {
    // Delays can bring totals out of order: 12 arriving after 15 is dropped, while a second 15
    // still bounces.
    if (count < _currentCollectCount)
        return;
    ShowCount(count);
    Node& node = GetNode();
    // A bounce cut short leaves the scale anywhere; the new one starts from there and ends at 1.
    node.KillTweens();
    node.Play(RealTime, Sequence(ScaleTo(node, 1.12f, 0.06f), ScaleTo(node, 1, 0.14f)));
}
