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
    void InviteToFirstAffordable();
    void StopInviting();

    ResourceGainButton* _resourceGainButton = nullptr;
    Node* _buttonContainer = nullptr;
    /// A frame and a hand on a unit that can be sent, in a newcomer's first battle.
    Node* _invitation = nullptr;
    bool _invitesTaps = false;
    std::vector<SpawnCharacterButton*> _spawnCharacterButtons;
};
