#pragma once

#include "game/content/ScreenType.h"
#include "game/ui/View.h"

/// Base of every full screen and popup. Only `UIService` shows and hides them; fades run on real time.
class ScreenBase : public View {
public:
    ScreenBase(Node& node, const GameServices& services, ScreenType type) : View(node, services), _type(type) {}

    ScreenType Type() const { return _type; }

    /// Always starts from an inactive screen.
    virtual void Show(bool instant);
    /// `onComplete` may be empty.
    virtual void Hide(bool instant, std::function<void()> onComplete);
    /// The end of every hide, which also cuts one short.
    void FinishHide(const std::function<void()>& onComplete = {});
    /// A shown popup under another waits unseen and untouched, and fades in again once it is uncovered.
    void SetCovered(bool isCovered);
    /// For a popup that has just been shown while another popup's dim darkens what lies behind, by `standingDim`
    /// (0 to 1 of a whole dim): its own dim takes over at once at that depth and goes on to a whole dim, while the
    /// rest of it fades in. Does nothing to a screen without a dim.
    virtual void ShowOverStandingDim(float standingDim);
    /// What lies behind the popups is dimmed once, by the popup in front; the others' dims are put away.
    void SetDimShown(bool isShown);
    /// How deep this screen's dim darkens what lies behind it now, from 0 (no dim, or none in sight) to 1.
    float ShownDim() const;

protected:
    /// Asks for this screen to be hidden.
    void Close() const;
    /// Fades the screen to nothing, deactivates it and calls back.
    void FadeOut(float seconds, std::function<void()> onComplete);

private:
    ScreenType _type;
    Weak<Node> _fadeBlocker;
    /// Null for a screen that is not a popup.
    Node* FindDim() const;
    /// Hides the parts at once, noting their opacity.
    void HideAllButTheDim();
    void FadeInHiddenParts();
    /// Puts back the parts that a cover hid, at the opacity they had.
    void RestoreHiddenParts();

    Tween _fadeIn;
    bool _isCovered = false;
    std::vector<std::pair<Weak<Node>, float>> _hiddenParts;
};
