#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/main_menu/evolution/EvolutionSubScreen.h"
#include "game/ui/main_menu/evolution/StageContainer.h"

void EvolutionSubScreen::BuildLayout() {
    Node& panel = AddPanel(AddFittedBox(GetNode(), {722, 760}, 600), Fill(0, 0, 0, 6)).GetNode();
    Node& difficulty = AddWell(panel, "Difficulty", TopBand(56, 26, 170)).GetNode();
    _difficultyLabel = &AddLabel(difficulty, "DifficultyLabel", Fill(14, 0, 14, 0), Theme::OnCream(30));

    Node& middle = panel.AddChild("", Fill(0, 98, 0, 244));
    // A row, so that the last stage stands alone in the middle.
    Node& stages = middle.Create<RowLayout>("Stages", Fill(), 52).GetNode();
    constexpr Placement Card{.anchorMin = Anchor::Bottom, .anchorMax = Anchor::Top, .size = {304, 0}};
    _curStageContainer = &stages.Create<StageContainer>("CurStageContainer", Card, _services);
    _nextStageContainer = &stages.Create<StageContainer>("NextStageContainer", Card, _services);

    _betweenContainer = &middle.AddChild("BetweenContainer", Centered({0, 36}, {110, 110}));
    Node& arrow = AddIcon(*_betweenContainer, "evolve", Fill()).GetNode();
    arrow.Add<LoopingMotion>(RealTime, ScaleTo(arrow, 1.14f, 0.6f, Ease::InOutSine), Motion::LoopType::Yoyo);

    constexpr Placement Foot = BottomBand(202, 38, 36);
    _evaluateBlock = &panel.AddChild("", Foot);
    _evaluateButton = &_evaluateBlock->Create<PriceButton>("EvaluateButton", TopBand(128, 0, 135), 38);
    _evaluateButton->CostLabel().GetNode().Place(BottomBand(52, 4));
    AddLabel(_evaluateButton->Top(), "Label", TopBand(44, 8), Theme::Outlined(34), "evolution.evolve");
    AddLabel(*_evaluateBlock, "HintLabel", BottomBand(62), Theme::OnCream(24), "evolution.hint");

    _lastStageLabel = &AddLabel(panel, "LastStageLabel", Foot, Theme::OnCream(34), "evolution.last_stage");
}
