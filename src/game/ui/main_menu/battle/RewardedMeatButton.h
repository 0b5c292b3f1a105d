/*
 * A blue button whose label has no text until `Init` writes the video emoji and the amount of
 * food, so `Init` comes before showing it.
 */
#pragma once

#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Texts.h"

/// Offers food for watching an ad.
class RewardedMeatButton : public ThemedButton {
public:
    explicit RewardedMeatButton(Node& node)
        : ThemedButton(node, ButtonColor::Blue),
          _countLabel(AddLabel(Top(), "CountLabel", Fill(), Theme::Outlined(36))) {}

    void Init(int meatCount) {
        _countLabel.SetText(fmt::format("{}  {}", Emoji::Video, WithEmoji(Emoji::Meat, meatCount)));
    }

private:
    Label& _countLabel;
};
