#pragma once

#include "game/ui/ScreenBase.h"

/// Announces a new card or skill, and offers to go to its page.
class ItemUnlockScreen : public ScreenBase {
public:
    ItemUnlockScreen(Node& node, const GameServices& services, ScreenType type);

    void Show(bool instant) override;
    /// The first skill also starts its lesson, and the first card its hint.
    void SetData(const std::string& iconLink, std::string_view title, std::string_view description, bool isSkill,
                 int itemId);

    bool IsSkill() const { return _isSkill; }
    /// Within its kind; -1 until an item is set.
    int ItemId() const { return _itemId; }

private:
    void BuildLayout();

    Task LoadItemIcon(std::string iconReference);
    void IntroduceSkills();
    void IntroduceCards();
    void OnShowButtonClicked();
    void OnCancelButtonClicked();

    Image* _itemImage = nullptr;
    /// An echo of the icon that swells and fades behind it.
    Image* _fakeItemImage = nullptr;
    Label* _kindLabel = nullptr;
    Label* _titleLabel = nullptr;
    Label* _descriptionLabel = nullptr;
    Button* _showButton = nullptr;
    Button* _cancelButton = nullptr;

    bool _isSkill = false;
    int _itemId = -1;
};
