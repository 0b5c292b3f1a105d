#pragma once

#include "engine/widgets/Button.h"
#include "game/ui/kit/Kit.h"

/// Green buys or confirms, blue is neutral or an ad, yellow is the main action, red destroys, gray is out of reach.
enum class ButtonColor { Green, Blue, Yellow, Red, Gray, Purple };

/// A glossy button with a raised top.
class ThemedButton : public Button {
public:
    ThemedButton(Node& node, ButtonColor color);

    void SetColor(ButtonColor color);
    Image& Background() const { return _background; }
    /// The raised top, where a caption or an icon goes.
    Node& Top() const { return _top; }

private:
    Image& _background;
    Node& _top;
};

/// A button that shows what something costs. It stays tappable unless the screen says otherwise.
class PriceButton : public ThemedButton {
public:
    explicit PriceButton(Node& node, float textSize = 36);

    /// Green, or gray with a pale red price.
    void SetPrice(std::string_view text, bool affordable);
    Label& CostLabel() const { return _costLabel; }

private:
    Label& _costLabel;
};

ThemedButton& AddTextButton(Node& parent, std::string name, const Placement& placement, ButtonColor color,
                            std::string key, float textSize = 38);
/// `icon` as for `AddIcon`.
ThemedButton& AddIconButton(Node& parent, std::string name, const Placement& placement, ButtonColor color,
                            std::string_view icon);
