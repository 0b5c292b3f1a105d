#include "engine/widgets/ProgressBar.h"
#include "game/ui/guidance/QuestWidgetView.h"
#include "game/ui/kit/Kit.h"

namespace {

constexpr Color CompleteColor = Rgb(0xb9f28f);
constexpr float RewardWidth = 104;

} // namespace

void QuestWidgetView::BuildLayout() {
    _takeRewardButton = &GetNode().Create<Button>("TakeRewardButton", Fill());
    Node& face = _takeRewardButton->Face();
    _backImage = &AddTile(face, "BackImage", Fill(), Theme::Cream);

    Node& texts = face.AddChild("Texts", Fill(20, 8, RewardWidth + 22, 14));
    TextStyle heading = Theme::OnCream(20, Anchor::Left);
    heading.color = WithAlpha(heading.color, 0.75f);
    _questsOnStageProgressLabel = &AddLabel(texts, "QuestsOnStageProgressLabel", TopBand(24), heading);
    _questTargetAndProgressLabel =
        &AddLabel(texts, "QuestTargetAndProgressLabel", Fill(0, 22, 0, 16), Theme::OnCream(24, Anchor::Left));
    _progressBar = &texts.Create<ProgressBar>("ProgressBar", BottomBand(16),
                                              ProgressBarStyle{.shape = UiPicture(face, "frames/well"),
                                                               .shapeBorder = 28,
                                                               .frameColor = Theme::Ink,
                                                               .frameWidth = 3,
                                                               .backColor = Theme::Plum,
                                                               .frontColor = Rgb(0x6fd648),
                                                               .timeBase = RealTime});

    const Placement rewardPlace = At(Anchor::Right, {-RewardWidth / 2 - 13, 0}, {RewardWidth, 84});
    Node& reward = AddWell(face, "Reward", rewardPlace, WithAlpha(Theme::Brown, 0.16f)).GetNode();
    _rewardLabel = &AddLabel(reward, "RewardLabel", Fill(6), Theme::Outlined(34));
    _checkImage = &AddIcon(texts, "check", At(Anchor::BottomRight, {-10, 10}, {44, 44})).GetNode();
}

void QuestWidgetView::ShowCompleteLook(bool isComplete) {
    _backImage->SetColor(isComplete ? CompleteColor : Theme::Cream);
    _checkImage->SetActive(isComplete);
}
