#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;
class ScrollView;

/// Makes a pager of the scroll view on its node: drags snap to a page, two buttons step, and dots mark the place.
/// A page is as wide as the view.
class CardsPagesScroller : public Component {
public:
    struct Controls {
        Button& backButton;
        Button& nextButton;
        Node& dotsParent;
    };

    CardsPagesScroller(Node& node, const Controls& controls);

    /// Starts on the first page.
    void Init(int pageCount);
    /// Pages count from 0. It stops at the first and the last page.
    void SetPage(int pageIndex, bool animate);
    /// Pages go here, side by side, each over an equal share of its width.
    Node& Content() const;

private:
    void OnLayout() override;
    void OnDisable() override;

    float GetPageWidth() const { return GetNode().Size().x; }
    void ResizeContent();
    void SnapToNearestPage();
    void KillSnap() { Content().KillTweens(); }
    void RebuildDots();
    void UpdateChrome();

    ScrollView& _scrollView;
    Controls _controls;
    std::vector<Image*> _dots;
    int _pageCount = 0;
    int _currentPage = 0;
    /// The page width that the content was last sized for.
    float _sizedFor = 0;
};
