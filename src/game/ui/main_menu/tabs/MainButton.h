#pragma once

#include "engine/widgets/Button.h"
#include "game/content/MainButtonType.h"
#include "game/content/MainMenuSubScreenType.h"

/// One main tab.
class MainButton : public Button {
public:
    /// `icon` names a picture of `art/ui/icons`.
    MainButton(Node& node, MainButtonType type, MainMenuSubScreenType page, std::string_view icon);

    MainButtonType ButtonType() const { return _buttonType; }
    /// The page that the tab opens, which is also the key of its row of sub tabs, if it has one.
    MainMenuSubScreenType SubScreenToOpen() const { return _subScreenToOpen; }

    void SetStatus(bool selected);
    void SetAlertStatus(bool alert);
    void SetOpenedStatus(bool isOpened);

private:
    MainButtonType _buttonType;
    MainMenuSubScreenType _subScreenToOpen;
    Node* _activeImage = nullptr;
    Node* _inActiveImage = nullptr;
    Node* _emblem = nullptr;
    Node* _mainImage = nullptr;
    Node* _lockedImage = nullptr;
    Node* _alertImage = nullptr;
};
