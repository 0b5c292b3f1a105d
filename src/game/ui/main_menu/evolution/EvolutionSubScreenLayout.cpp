/*
 * Builds the evolution page's node tree and keeps pointers to the widgets that the rest of the
 * class changes; texts given by a localization key are fixed, and most of them are not kept. From
 * top to bottom come the difficulty, the two stage cards with an arrow between them, and a foot
 * for either the purchase or the last-stage text.
 */
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/main_menu/evolution/EvolutionSubScreen.h"
#include "game/ui/main_menu/evolution/StageContainer.h"

void EvolutionSubScreen::BuildLayout() {
    Node& panel = AddPanel(AddFittedBox(GetNode(), {722, 780}, 700), Fill(0, 0, 0, 6)).GetNode();
    Node& difficulty = AddWell(panel, "Difficulty", TopBand(56, 26, 170)).GetNode();
    _difficultyLabel = &AddLabel(difficulty, "DifficultyLabel", Fill(14, 0, 14, 0), Theme::OnCream(30));

    Node& middle = panel.AddChild("", Fill(0, 94, 0, 246));
    // A row, so that the last stage stands alone in the middle.
    Node& stages = middle.Create<RowLayout>("Stages", Fill(), 52).GetNode();
    constexpr Placement Card{.anchorMin = Anchor::Bottom, .anchorMax = Anchor::Top, .size = {304, 0}};
    _curStageContainer = &stages.Create<StageContainer>("CurStageContainer", Card, _services);
    _nextStageContainer = &stages.Create<StageContainer>("NextStageContainer", Card, _services);

    // The arrow belongs to `middle` and not to the row, so the row does not lay it out as a third
    // item between the cards.
    _betweenContainer = &middle.AddChild("BetweenContainer", Centered({0, 30}, {110, 110}));
    Node& arrow = AddIcon(*_betweenContainer, "evolve", Fill()).GetNode();
    AddPulse(arrow, 1.14f, 0.6f);

    constexpr Placement Foot = BottomBand(196, 34, 36);
    // This block and `_lastStageLabel` below share the placement `Foot`, so they would overlap if
    // both were active.
    _evaluateBlock = &panel.AddChild("", Foot);
    _evaluateButton = &_evaluateBlock->Create<PriceButton>("EvaluateButton", BottomBand(120, 0, 135), 38);
    _evaluateButton->CostLabel().GetNode().Place(BottomBand(50, 2));
    AddLabel(_evaluateButton->Top(), "Label", TopBand(42, 6), Theme::Outlined(34), "evolution.evolve");
    // Above the button, where it is read first and the lesson's hand leaves it free.
    AddLabel(*_evaluateBlock, "HintLabel", TopBand(62, -4), Theme::OnCream(25), "evolution.hint");

    _lastStageLabel = &AddLabel(panel, "LastStageLabel", Foot, Theme::OnCream(34), "evolution.last_stage");
}
