#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class StageContainer;

/// The page that sells the step to the timeline's next stage, for all of the player's coins.
class EvolutionSubScreen : public MainMenuSubScreenBase {
public:
    EvolutionSubScreen(Node& node, const GameServices& services);

    void ReadyAhead() override { Init(); }

private:
    void BuildLayout();

    void Init() override;
    void OnEnable() override;

    void UpdatePrice();
    void UpdateDifficulty();
    void OnLocalizationChanged();
    void OnEvaluateClicked();
    void AdvanceSaveToNextStage();

    Label* _difficultyLabel = nullptr;
    StageContainer* _curStageContainer = nullptr;
    StageContainer* _nextStageContainer = nullptr;
    Node* _betweenContainer = nullptr;
    Node* _evaluateBlock = nullptr;
    PriceButton* _evaluateButton = nullptr;
    Label* _lastStageLabel = nullptr;

    int _evolutionCost = 0;
};
