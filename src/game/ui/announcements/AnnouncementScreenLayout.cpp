#include "game/ui/announcements/AnnouncementScreen.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"

namespace {

void AddStars(Node& picture) {
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const float size = side == 0 ? 104 : 80;
        Node& star = AddIcon(picture, "star", At(Anchor::Bottom, {side * 92, 14}, Vec2{size})).GetNode();
        star.SetRotation(side * -16);
        star.Add<LoopingMotion>(RealTime, ScaleTo(star, 1.12f, 0.7f + 0.1f * side, Ease::InOutSine),
                                Motion::LoopType::Yoyo);
    }
}

} // namespace

void AnnouncementScreen::BuildLayout(Mood mood, std::string buttonKey) {
    const auto [panel, title] = AddPopupFrame(GetNode(), {680, 860});
    panel.Add<PopIn>();
    _titleLabel = &title;
    _timeLineImage = &AddFramedPicture(panel, "TimeLineImage", TopBand(400, 68, 70));
    _headlineLabel = &AddLabel(panel, "HeadlineLabel", TopBand(58, 498, 40), Theme::Outlined(44, Theme::Gold));
    _messageLabel = &AddLabel(panel, "MessageLabel", TopBand(150, 558, 44), Theme::OnCream(29));
    _nextButton =
        &AddTextButton(panel, "NextButton", BottomBand(104, 42, 160), ButtonColor::Green, std::move(buttonKey));

    if (mood == Mood::Celebration) {
        AddRays(GetNode(), Centered({0, 0}, {1700, 1700})).GetNode().SetSiblingIndex(panel.SiblingIndex());
        AddStars(*_timeLineImage->GetNode().Parent());
    }
}
