#pragma once

#include "game/ui/kit/Buttons.h"

/// One thing about the base that can be raised: what it is now, and the price of the next level.
class BaseUpgradeContainer : public Component {
public:
    /// `icon` as for `AddIcon`. The texts are those of `key` and of `key` + ".description".
    BaseUpgradeContainer(Node& node, std::string_view icon, Color color, const std::string& key);

    Button& UpgradeButton() const { return *_upgradeButton; }

    void Init(std::string_view profitText, std::string_view costText, bool canBuy);
    void PlayUpgradeAnimation();

private:
    Node* _icon = nullptr;
    Label* _profitLabel = nullptr;
    PriceButton* _upgradeButton = nullptr;
};
