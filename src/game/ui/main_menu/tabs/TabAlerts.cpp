/*
 * Decides which tabs show a badge by asking the shared data what the player could do on each page.
 * A main tab answers for the pages behind it, a sub tab for its own page, and a locked tab shows
 * none.
 */
#include "game/ui/main_menu/tabs/TabAlerts.h"

#include "game/core/SharedData.h"

namespace {

bool HasSomethingToDo(const SharedData& sharedData, MainMenuSubScreenType page) {
    switch (page) {
    case MainMenuSubScreenType::Upgrades: return sharedData.CanBuyCharacter();
    case MainMenuSubScreenType::Evolution: return sharedData.CanEvaluate();
    case MainMenuSubScreenType::Skills: return sharedData.HasSomeSkillToPurchaseUnblockOrEquip();
    case MainMenuSubScreenType::BaseUpgrade:
        return sharedData.CanUpgradeFoodGeneration() || sharedData.CanUpgradeBaseHealth();
    // Pages such as `Cards` and `Battle` never raise a badge.
    default: return false;
    }
}

} // namespace

bool HasAlert(const SharedData& sharedData, MainButtonType tab) {
    using enum MainMenuSubScreenType;
    if (!sharedData.IsBottomButtonOpened(tab))
        return false;
    switch (tab) {
    case MainButtonType::Upgrades:
        return HasSomethingToDo(sharedData, Upgrades) || HasSomethingToDo(sharedData, Evolution);
    case MainButtonType::BaseUpgrades:
        return HasSomethingToDo(sharedData, BaseUpgrade) || HasSomethingToDo(sharedData, Skills);
    // The shop, battle and timeline tabs have no badge, even when open.
    default: return false;
    }
}

bool HasAlert(const SharedData& sharedData, MainMenuSubScreenType subTab) {
    return sharedData.IsBottomSubButtonOpened(subTab) && HasSomethingToDo(sharedData, subTab);
}
