/*
 * Builds buttons whose colour is a picture on the face and whose content sits on a raised child,
 * the top. Changing the colour swaps only the picture, so captions and icons stay as they are.
 */
#include "game/ui/kit/Buttons.h"

#include <fmt/format.h>

#include <array>

namespace {

Picture ButtonPicture(const Node& node, ButtonColor color) {
    // In the order of ButtonColor, whose value is the index: Red is 3 and gives "buttons/red". A
    // colour added or moved in the enum must be added or moved here too.
    constexpr std::array Names{"green", "blue", "yellow", "red", "gray", "purple"};
    return UiPicture(node, fmt::format("buttons/{}", Names[static_cast<int>(color)]));
}

} // namespace

ThemedButton::ThemedButton(Node& node, ButtonColor color)
    : Button(node), _background(Face().Add<Image>(ButtonPicture(node, color), NineSlice{36})),
      _top(Face().AddChild("Top", Fill(12, 6, 12, 14))) {}

void ThemedButton::SetColor(ButtonColor color) {
    _background.SetPicture(ButtonPicture(GetNode(), color));
}

// Starts green with an empty label; SetPrice gives it the text and sets both colours together.
PriceButton::PriceButton(Node& node, float textSize)
    : ThemedButton(node, ButtonColor::Green),
      _costLabel(AddLabel(Top(), "CostLabel", Fill(), Theme::Outlined(textSize))) {}

void PriceButton::SetPrice(std::string_view text, bool affordable) {
    SetColor(affordable ? ButtonColor::Green : ButtonColor::Gray);
    _costLabel.SetText(text);
    _costLabel.SetColor(affordable ? White : Theme::TooDear);
}

ThemedButton& AddTextButton(Node& parent, std::string name, const Placement& placement, ButtonColor color,
                            std::string key, float textSize) {
    auto& button = parent.Create<ThemedButton>(std::move(name), placement, color);
    AddLabel(button.Top(), "Label", Fill(), Theme::Outlined(textSize), std::move(key));
    return button;
}

ThemedButton& AddIconButton(Node& parent, std::string name, const Placement& placement, ButtonColor color,
                            std::string_view icon) {
    auto& button = parent.Create<ThemedButton>(std::move(name), placement, color);
    AddIcon(button.Top(), icon, Fill(5));
    return button;
}
