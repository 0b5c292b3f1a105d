#pragma once

class MenuHands;

/// Evolves if the coins allow, and saves for that once the enemy of the player's own stage is beaten. Until then it
/// buys the next unit, or else food and some base health. `income` is what a battle is expected to bring.
void SpendCoins(MenuHands& hands, int income);
