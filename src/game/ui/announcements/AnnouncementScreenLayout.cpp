/*
 * Builds the popup that both moods share, then for a celebration adds rays behind the panel and
 * stars about the picture.
 */
#include "game/ui/announcements/AnnouncementScreen.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"

namespace {

void AddStars(Node& picture) {
    struct Star {
        Vec2 position;
        float size;
        float pulseSeconds;
    };
    constexpr Star Stars[]{
        {{-256, 70}, 104, 0.7f}, {{-280, -50}, 56, 0.55f}, {{256, 30}, 104, 0.8f}, {{282, -86}, 56, 0.6f}};
    // Each star has its own pulse time, so they do not beat in step.
    for (const auto& [position, size, pulseSeconds] : Stars) {
        Node& star = AddIcon(picture, "star", Centered(position, Vec2{size})).GetNode();
        // Stars left of the centre turn by 16 and the others by -16, so the two sides mirror each
        // other.
        star.SetRotation(position.x < 0 ? 16 : -16);
        AddPulse(star, 1.15f, pulseSeconds);
    }
}

} // namespace

void AnnouncementScreen::BuildLayout(Mood mood, std::string buttonKey) {
    const auto [panel, title] = AddPopupFrame(GetNode(), {680, 860});
    panel.Add<PopIn>();
    _titleLabel = &title;
    _timeLineImage = &AddFramedPicture(panel, "TimeLineImage", TopBand(410, 66, 98));
    _headlineLabel = &AddLabel(panel, "HeadlineLabel", TopBand(58, 488, 40), Theme::Outlined(44, Theme::Gold));
    _messageLabel = &AddLabel(panel, "MessageLabel", TopBand(156, 548, 44), Theme::OnCream(29));
    _nextButton =
        &AddTextButton(panel, "NextButton", BottomBand(104, 42, 160), ButtonColor::Green, std::move(buttonKey));

    if (mood == Mood::Celebration) {
        Image& rays = AddRays(GetNode(), Centered({0, 0}, {1700, 1700}), WithAlpha(Theme::Gold, 0.6f));
        // Created after the panel, the rays would lie over it; taking its sibling index puts them
        // behind.
        rays.GetNode().SetSiblingIndex(panel.SiblingIndex());
        AddStars(*_timeLineImage->GetNode().Parent());
    }
}
