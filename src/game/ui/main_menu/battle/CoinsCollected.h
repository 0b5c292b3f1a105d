#pragma once

#include "engine/scene/Component.h"

class Label;
struct CoinCollectedBattleSignal;

/// The counter of the coins collected in the running battle.
class CoinsCollected : public Component {
public:
    explicit CoinsCollected(Node& node);

    /// Starts from 0.
    void Show();
    void Hide() { SetActive(false); }
    /// The number changes when the flying coin arrives, and a lower total is ignored.
    void UpdateCoinsCollectedText(const CoinCollectedBattleSignal& signal);

    /// Where the flying coins land.
    Node& Icon() const { return *_icon; }

private:
    void ShowCount(int count);
    void Collect(int count);

    Node* _icon = nullptr;
    Label* _coinsCollectedText = nullptr;
    int _currentCollectCount = 0;
};
