#pragma once

#include "game/ui/main_menu/MainMenuSubScreenBase.h"

class BaseUpgradeContainer;

/// The page that sells faster food and a stronger base, level by level, for the current stage.
class BaseUpgradeSubScreen : public MainMenuSubScreenBase {
public:
    BaseUpgradeSubScreen(Node& node, const GameServices& services);

private:
    void BuildLayout();

    void Init() override;
    void ReadyAhead() override { Init(); }
    void OnEnable() override;

    void InitFoodUpgradeContainer();
    void InitHealthUpgradeContainer();
    void OnFoodUpgradeClicked();
    void OnHealthUpgradeClicked();
    /// Takes the coins if the level is for sale and there are enough, and sounds either way.
    bool TryPay(bool isForSale, int cost);
    void FinishUpgrade(const std::string& eventName, int stage, int level);

    BaseUpgradeContainer* _foodUpgradeContainer = nullptr;
    BaseUpgradeContainer* _healthUpgradeContainer = nullptr;
};
