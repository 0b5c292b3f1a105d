#pragma once

#include "game/ui/View.h"

struct LevelStage;

/// A stage's picture above its name.
class StageContainer : public View {
public:
    StageContainer(Node& node, const GameServices& services);

    void Init(const LevelStage& stage);
    /// Greets a stage that was just reached.
    void Celebrate();
    void UpdateLocalization();

private:
    Image& _stageImage;
    Label& _stageNameLabel;
    std::string _stageNameLocalizationKey;
};
