#pragma once

#include "game/ui/View.h"

class Picture;
struct Character;

/// The card of one unit type: its name once it is unlocked, its price until then.
class CharacterUpgradeContainer : public View {
public:
    static constexpr Vec2 Size{216, 400};

    /// `position` is the unit's place in the current stage's list.
    CharacterUpgradeContainer(Node& node, const GameServices& services, const Character& character, int position);

    const Character& GetCharacter() const { return _character; }
    int Position() const { return _position; }
    Button& BuyButton() const;
    void OnBuyClicked(std::function<void()> handler) { OnClick(BuyButton(), std::move(handler)); }

    bool IsOpened() const;

    /// Redraws the card from the save.
    void UpdateView();
    void PlayUnlockAnimation();

private:
    void BuildLayout();
    void SetPortrait(const Picture& portrait);
    void ShowLook(bool opened, bool affordable);

    const Character& _character;
    int _position;

    Image* _frameImage = nullptr;
    Image* _raysImage = nullptr;
    Image* _characterImage = nullptr;
    Image* _lockImage = nullptr;
    Node* _charNameContainer = nullptr;
    PriceButton* _buyButton = nullptr;
};
