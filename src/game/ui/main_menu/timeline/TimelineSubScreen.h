#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class Picture;
class TimeLineSubScreenSlideView;

/// The page that leafs through the timelines. Its last slide stands for those still to come.
class TimelineSubScreen : public MainMenuSubScreenBase {
public:
    TimelineSubScreen(Node& node, const GameServices& services);

    void ReadyAhead() override { Init(); }

private:
    void BuildLayout();
    void AddSlide(Node& viewport, Node& dots, const Picture& picture, bool isLast);
    void HighlightCurrentDot();

    void Init() override;
    void OnEnable() override;

    int LastIndex() const { return static_cast<int>(_slideViews.size()) - 1; }
    /// `step` is 1 for the next slide and -1 for the one before.
    void TurnSlide(int step);
    void OnSwitchSlides();
    void UpdateLocalization();

    /// By timeline id.
    std::vector<TimeLineSubScreenSlideView*> _slideViews;
    std::vector<Image*> _dots;
    Button* _nextButton = nullptr;
    Button* _backButton = nullptr;
    Label* _titleLabel = nullptr;
    Label* _timeLineNameLabel = nullptr;
    Label* _titleDescriptionLabel = nullptr;
    Node* _bottomNormalContainer = nullptr;
    Node* _bottomLastContainer = nullptr;

    int _currentSlideViewIndex = 0;
};
