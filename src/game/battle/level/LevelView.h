#pragma once

class LevelView {
public:
    void ShowBasesHealthBars() {}
    void SetDestroyedEnemyBaseDestroyedView() {}
};
