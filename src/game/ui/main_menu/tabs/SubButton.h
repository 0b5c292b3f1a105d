#pragma once

#include "game/content/MainMenuSubScreenType.h"
#include "game/ui/View.h"

/// One sub tab. It keeps its own lock and badge up to date.
class SubButton : public View {
public:
    SubButton(Node& node, const GameServices& services, MainMenuSubScreenType page);

    MainMenuSubScreenType Page() const { return _page; }
    Button& GetButton() const;

    void SetStatus(bool selected, bool instant);

private:
    void BuildLayout();
    void OnEnable() override;
    void InitAlertStatus();
    void InitOpenStatus();

    MainMenuSubScreenType _page;
    ThemedButton* _button = nullptr;
    Label* _label = nullptr;
    Node* _lockImage = nullptr;
    Node* _alertImage = nullptr;
    bool _selected = false;
};
