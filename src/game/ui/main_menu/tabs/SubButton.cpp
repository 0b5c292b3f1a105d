/*
 * Draws one sub tab from three inputs: whether it is selected, whether its page is open and
 * whether it has an alert. The panel sets the selection, while the other two are read from the
 * shared data on enabling and again on each refresh signal.
 */
#include "game/ui/main_menu/tabs/SubButton.h"

#include "engine/scene/NodeMotions.h"
#include "game/core/SharedData.h"
#include "game/signals/RefreshSignals.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/tabs/TabAlerts.h"

SubButton::SubButton(Node& node, const GameServices& services, MainMenuSubScreenType page)
    : View(node, services), _page(page) {
    BuildLayout();
}

Button& SubButton::GetButton() const {
    return *_button;
}

void SubButton::SetStatus(bool selected, bool instant) {
    _selected = selected;
    // The colour depends on `_selected`, so it is redone once that is stored.
    InitOpenStatus();

    Node& node = GetNode();
    const Vec2 scale = selected ? Vec2{1.05f, 1.1f} : Vec2{1};
    node.SetSortingOrder(selected ? 2 : 1);
    // Stops a scaling still under way, which would otherwise pull against the new one or undo an
    // instant change.
    node.KillTweens();
    if (instant)
        node.SetScale(scale);
    else
        node.Play(RealTime, ScaleTo(node, scale, 0.2f));
}

void SubButton::OnEnable() {
    InitAlertStatus();
    InitOpenStatus();
    Listen<UpdateAlertImagesSignal>(this, &SubButton::InitAlertStatus);
    Listen<UpdateBottomButtonsOpenStatusSignal>(this, &SubButton::InitOpenStatus);
}

void SubButton::InitAlertStatus() {
    _alertImage->SetActive(HasAlert(_services.sharedData, _page));
}

void SubButton::InitOpenStatus() {
    const bool open = _services.sharedData.IsBottomSubButtonOpened(_page);
    // Selection outranks the lock: a locked tab selected by a simulated click is yellow, yet shows
    // the padlock and takes no taps.
    _button->SetColor(_selected ? ButtonColor::Yellow : open ? ButtonColor::Purple : ButtonColor::Gray);
    _button->SetInteractable(open);
    _label->SetActive(open);
    _lockImage->SetActive(!open);
}
