#pragma once

class MenuHands;

/// Fills the card slots first and buys more of them, then takes the cheapest of the card upgrades and new skills.
void SpendCrystals(MenuHands& hands);

/// Equips the latest skill that is ready, or else one that can be unblocked cheaply and without an ad.
void ReadySkill(MenuHands& hands);
