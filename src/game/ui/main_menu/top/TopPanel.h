#pragma once

#include "game/ui/View.h"

/// The coin and crystal counters, the page's title and the settings button.
class TopPanel : public View {
public:
    TopPanel(Node& node, const GameServices& services);

    /// What is still flying in is not counted yet.
    void UpdateCurrencyLabels();
    void SetTitleLabel(std::string key);

    Button& SettingsButton() const { return *_settingsButton; }
    /// Where flying coins and crystals land.
    Node& CoinIcon() const { return *_coinIcon; }
    Node& CrystalIcon() const { return *_crystalIcon; }

private:
    void BuildLayout();
    void OnEnable() override;
    void OnGameStart();

    Button* _settingsButton = nullptr;
    Node* _coinIcon = nullptr;
    Node* _crystalIcon = nullptr;
    Label* _coinsLabel = nullptr;
    Label* _crystalsLabel = nullptr;
    Node* _ribbon = nullptr;
    Label* _mainLabel = nullptr;

    std::string _localizationKeyHeader;
};
