#pragma once

#include "engine/base/Event.h"
#include "engine/base/Weak.h"
#include "game/battle/level/BattleServices.h"
#include "game/battle/level/LevelView.h"

class LevelViewController : public Watchable {
public:
    explicit LevelViewController(const BattleServices&) {}

    Event<float, int> OnResourceFillChanged;
    int AmountCoinsCollectedBattle = 0;

    void Init() {}
    void StartGame() {}
    void StopGainResource() {}
    void OnBaseDestroy() {}
    int MainResourceCount() const { return 0; }
    LevelView& View() { return _view; }

private:
    LevelView _view;
};
