/*
 * Polls the keys and touches on each tick and passes every press on to the shake service, the coin
 * grants or the cheats screen.
 */
#include "game/app/DeveloperKeys.h"

#include "game/app/ResourceGrants.h"
#include "game/app/SceneInstaller.h"

namespace {

constexpr CameraShakeSettings LightShake{.enableShake = true, .duration = 0.3f, .amplitude = 0.1f, .frequency = 25};
constexpr CameraShakeSettings HeavyShake{.enableShake = true, .duration = 1, .amplitude = 0.35f, .frequency = 20};
constexpr int CoinsPerPress = 55457;

} // namespace

DeveloperKeys::DeveloperKeys(SceneInstaller& game, ResourceGrants& grants)
    : _game(game), _grants(grants), _tick(game.runtime.Ticked.Subscribe(this, &DeveloperKeys::Tick)) {}

void DeveloperKeys::Tick() {
    const Engine& engine = _game.engine;
    if (engine.WasPressed(Key::Z))
        _game.cameraShakeService.Shake(LightShake);
    if (engine.WasPressed(Key::X))
        _game.cameraShakeService.Shake(HeavyShake);
    if (engine.WasPressed(Key::M)) {
        // Banking fills the buffer that the next call empties into the counter, so the order
        // matters.
        _grants.BankCoins(CoinsPerPress);
        _grants.GiveBufferedCoins();
    }
    if (_canSwitchCheats && (engine.WasPressed(Key::C) || engine.TouchCount() == 3)) {
        _canSwitchCheats = false;
        _game.uiService.SwitchCheatsScreen();
    }
    // Held fingers keep the count at three over many ticks, and without this latch the screen
    // would flip on each.
    if (engine.TouchCount() == 0)
        _canSwitchCheats = true;
}
