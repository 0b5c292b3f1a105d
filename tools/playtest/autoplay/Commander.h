#pragma once

class MenuHands;
class SharedData;

/// Whether the next battle is against an earlier stage, which calls for neither care nor a skill.
bool FacesWeakerEnemy(const SharedData& sharedData);

/// Fights the running battle until a base falls, and tells whether it was the enemy's.
///
/// Units go out in mixed squads, tough ones in front, as soon as the food covers a whole squad. An enemy near the base
/// is met with whatever there is. The skill waits for a crowd.
bool FightBattle(MenuHands& hands);
