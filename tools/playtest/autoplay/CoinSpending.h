#pragma once

class MenuHands;

/// Evolves if the coins allow, and saves for that once the enemy of the player's own stage is beaten. Until then it
/// buys the next unit, or saves for it when little is missing, or else buys food and some base health.
void SpendCoins(MenuHands& hands);
