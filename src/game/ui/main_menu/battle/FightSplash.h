#pragma once

#include "game/ui/View.h"

/// Announces a battle: a streak sweeps across the screen and leaves the battle's number behind for a moment.
class FightSplash : public View {
public:
    FightSplash(Node& node, const GameServices& services);

    /// Call it at the tap on Play; it waits for the camera, on real time.
    void Play(int battleNumber);

private:
    void OnEnable() override;
    void OnDisable() override { GetNode().KillTweens(); }
    void UpdateText();

    Node* _splashImage = nullptr;
    Label* _fightLabel = nullptr;
    int _battleNumber = 0;
};
