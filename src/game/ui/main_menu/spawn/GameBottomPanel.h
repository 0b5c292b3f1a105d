#pragma once

#include "engine/assets/Picture.h"
#include "game/ui/main_menu/BottomPanelBase.h"

class ResourceGainButton;
class SpawnCharacterButton;
struct Character;

/// Takes the tab bar's place in a battle: the food gauge, and a button for each unit that the player owns.
class GameBottomPanel : public BottomPanelBase {
public:
    GameBottomPanel(Node& node, const GameServices& services);

private:
    void BuildLayout();
    SpawnCharacterButton& AddButton(int index, int count, const Character& character, Picture portrait);

    void Init() override;
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    void Dispose();
    void CreateCharactersButtons();
    void OnResourceFillChanged(float resourceGainValue, int mainResourceCount);

    ResourceGainButton* _resourceGainButton = nullptr;
    Node* _buttonContainer = nullptr;
    std::vector<SpawnCharacterButton*> _spawnCharacterButtons;
};
