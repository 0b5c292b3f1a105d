#pragma once

#include "engine/scene/Node.h"

/// The calendar's header: prizes burst from a spinning swirl behind the title ribbon. Runs on real time.
class DailyRewardHeaderView : public Component {
public:
    explicit DailyRewardHeaderView(Node& node);

    void Play();
    void Stop();

private:
    struct FlyingItem {
        Node* rect;
        Vec2 startOffset;
        Vec2 FinalPosition{0};
        float FinalRotation = 0;
    };

    void BuildLayout();
    void OnDisable() override { Stop(); }

    void CaptureFinalState();
    /// From the start at 0 to the laid-out pose at 1.
    void ShowReveal(float progress);

    Node* _holeSpin = nullptr;
    Node* _ribbon = nullptr;
    Node* _title = nullptr;
    std::vector<FlyingItem> _flyingItems;

    Vec2 _titleFinalPosition{0};
    Tween _revealSequence;
    Tween _holeSpinTween;
};
