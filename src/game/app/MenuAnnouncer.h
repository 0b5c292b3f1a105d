#pragma once

#include "engine/tasks/TaskScope.h"
#include "game/content/MainButtonType.h"

class ResourceGrants;
class SceneInstaller;
class SharedData;
struct CardsData;

/// Greets the player on every load of the menu: banks the last battle's coins, opens the tabs that have been reached,
/// and shows the popups, the hint or the lesson that are due.
class MenuAnnouncer {
public:
    MenuAnnouncer(SceneInstaller& game, ResourceGrants& grants);

    void Start();
    /// What was not announced yet is found again by the next load.
    void Stop() { _tasks.Cancel(); }

private:
    Task Announce();
    /// These answer whether they showed anything.
    bool ShowTimeLinePopups();
    bool AnnounceReachedCards();
    bool AnnounceNewSkill();
    void OpenCard(const CardsData& card);
    void ShowCard(const CardsData& card);

    void CheckTabsToUnlock();
    Task CheckHintsToShow(float delay);
    void ShowTabHint(MainButtonType tab, int hintId);

    SceneInstaller& _game;
    SharedData& _sharedData;
    ResourceGrants& _grants;
    TaskScope _tasks;
};
