/*
 * Builds the panel inside the face of one button that fills it: a sheet with a heading on its
 * upper edge, the quest's text and bar on the left and the reward on the right. Completion later
 * changes only the sheet's colour and the claim plate.
 */
#include "engine/widgets/ProgressBar.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/kit/Kit.h"

namespace {

constexpr Color CompleteColor = Rgb(0xb9f28f);
constexpr float RewardWidth = 96;

} // namespace

void QuestWidgetView::BuildLayout() {
    _takeRewardButton = &GetNode().Create<Button>("TakeRewardButton", Fill());
    // The heading stands out above the sheet, and a hint's frame goes around both.
    Node& face = _takeRewardButton->Face().AddChild("", Fill(0, 20, 0, 0));
    _backImage = &AddTile(face, "BackImage", Fill(), Theme::Cream);

    // Centred on the sheet's upper edge, the heading rises 18 above it, which fits in the 20 left
    // free over the face.
    Node& heading = AddWell(face, "Heading", At(Anchor::Top, {0, 0}, {280, 36}), Theme::Ink).GetNode();
    _questsOnStageProgressLabel =
        &AddLabel(heading, "QuestsOnStageProgressLabel", Fill(14, 0, 14, 0), {.size = 22, .color = Theme::Gold});

    // The right inset of 96 + 18 = 114 keeps long texts clear of the reward, which takes the strip
    // from 13 to 109 off the right edge.
    Node& texts = face.AddChild("Texts", Fill(16, 20, RewardWidth + 18, 16));
    _questTargetAndProgressLabel =
        &AddLabel(texts, "QuestTargetAndProgressLabel", Fill(0, 3, 0, 23), Theme::OnCream(25));
    // Runs on real time, as the panel's fade and pulse do.
    _progressBar = &texts.Create<ProgressBar>("ProgressBar", BottomBand(18, 0, 2),
                                              ProgressBarStyle{.shape = UiPicture(face, "frames/well"),
                                                               .shapeBorder = 28,
                                                               .frameColor = Theme::Ink,
                                                               .frameWidth = 3,
                                                               .backColor = Theme::Plum,
                                                               .frontColor = Theme::Green,
                                                               .timeBase = RealTime});

    // The well, the plate and the label share this place, so the plate covers the well exactly
    // once the quest is complete.
    const Placement rewardPlace = At(Anchor::Right, {-RewardWidth / 2 - 13, -4}, {RewardWidth, 76});
    AddWell(face, "RewardWell", rewardPlace);
    // The whole panel takes the tap; the plate only shows that there is one to give.
    _claimPlate =
        &face.Create<Image>("ClaimPlate", rewardPlace, UiPicture(face, "buttons/yellow"), NineSlice{36}).GetNode();
    AddBadge(*_claimPlate, At(Anchor::TopRight, {-2, 4}, {42, 42}));
    // The label has a node of its own beside the plate, because the plate is switched off until
    // completion and the reward must be readable before that. It is created last, to stay above
    // the plate.
    _rewardLabel =
        &AddLabel(face.AddChild("Reward", rewardPlace), "RewardLabel", Fill(8, 4, 8, 8), Theme::Outlined(30));
}

void QuestWidgetView::ShowCompleteLook(bool isComplete) {
    // Sets both looks in full, so a new quest also clears the green left by a completed one.
    _backImage->SetColor(isComplete ? CompleteColor : Theme::Cream);
    _claimPlate->SetActive(isComplete);
}
