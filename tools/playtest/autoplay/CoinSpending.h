#pragma once

class MenuHands;

/// Evolves if the coins allow, and saves when that is near. Otherwise buys the next unit, and the upgrades that are
/// cheap enough to pay for themselves before the evolution. `income` is what a battle is expected to bring.
void SpendCoins(MenuHands& hands, int income);
