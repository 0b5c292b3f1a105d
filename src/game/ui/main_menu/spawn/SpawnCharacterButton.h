#pragma once

#include "engine/assets/Picture.h"
#include "engine/widgets/Button.h"

class Label;
struct Character;

/// A unit's portrait and food cost. It starts out of reach, and can be tapped only while the food covers the cost.
class SpawnCharacterButton : public Button {
public:
    /// `character` is a record of the catalogue.
    SpawnCharacterButton(Node& node, const Character& character, Picture portrait);

    const Character& CharacterData() const { return _characterData; }
    /// Shakes on becoming affordable.
    void SetActiveStatus(bool isActive);

private:
    void ShowStatus(bool isActive);

    const Character& _characterData;
    Node& _mainContainer;
    Node* _activeImage = nullptr;
    Node* _inactiveImage = nullptr;
    Node* _inactiveFrontImage = nullptr;
    Label* _costLabel = nullptr;
};
