#pragma once

class MenuHands;

/// Evolves if the coins allow, and saves for that when it is near and the enemy of the player's own stage is beaten.
/// Otherwise buys the next unit, or food and some base health. `income` is what a battle is expected to bring.
void SpendCoins(MenuHands& hands, int income);
