#pragma once

#include "game/ui/View.h"

struct LevelStage;

/// A stage's picture above its name.
class StageContainer : public View {
public:
    StageContainer(Node& node, const GameServices& services);

    /// `coming` is the stage that an evolution would show here instead, whose picture is readied meanwhile so that
    /// the evolution need not draw it; null for none.
    void Init(const LevelStage& stage, const LevelStage* coming);
    /// Greets a stage that was just reached.
    void Celebrate();
    void UpdateLocalization();

private:
    Image& _stageImage;
    Label& _stageNameLabel;
    std::string _stageNameLocalizationKey;
};
