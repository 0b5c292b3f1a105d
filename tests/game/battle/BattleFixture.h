#pragma once

#include "engine/audio/Audio.h"
#include "engine/navigation/PathFinder.h"
#include "engine/scene/Scene.h"
#include "game/battle/level/LevelViewController.h"
#include "game/battle/vfx/VFXService.h"
#include "game/core/ResourcesService.h"
#include "game/services/sounds/SoundsService.h"
#include "game/signals/BattleSignals.h"
#include "tests/game/CoreFixture.h"

/// A battle level without an interface, at 60 frames a second. It fails if an error is left in `errors`.
///
/// The first stage's units have plain numbers, whatever the game's balance: 100 health, 10 damage (20 to a base), one
/// attack a second, speed 2, a drop of 5, and they cost nothing. The blow lands 0.375 s into an attack of 0.83 s.
class BattleFixture : public CoreFixture {
protected:
    /// Unit ids, with a reach of 1 and 4. The shot flies 0.5 s.
    static constexpr int Melee = 0;
    static constexpr int Ranged = 1;
    static constexpr double FrameSeconds = 1.0 / 60;

    BattleFixture();
    ~BattleFixture() override;

    /// Changes a unit type; do it before `Build`.
    void EditUnit(int id, const std::function<void(Character&)>& edit);
    /// The first stage, whose bases have 1000 health, and whose first battle starts with 7 food.
    LevelStage& Stage() { return content.timeLines.timeLines[0].stages[0]; }
    /// Returns the card's profit.
    float Equip(CardType type);

    /// Builds the level of the save, in place of the last one. No wave comes before `StartGame`.
    void Build();
    /// Builds a level if there is none.
    CharacterController& Spawn(int id, bool isEnemy);
    /// A unit that is on the lane at `x` at once.
    CharacterController& Place(int id, bool isEnemy, float x);
    /// The same, but stunned for good.
    CharacterController& PlaceDummy(bool isEnemy, float x);

    /// Real seconds.
    void Run(double seconds);
    /// The real seconds until the condition held. Throws after a minute.
    double RunUntil(const std::function<bool()>& condition);

    /// Collects the signals of a type from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        auto heard = std::make_shared<std::vector<Signal>>();
        _listeners += signalBus.Subscribe<Signal>([heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    /// The nodes of that name in the world and on the canvas.
    std::vector<Node*> Nodes(std::string_view name, bool onlyActive = true) const;

    Assets assets{ASSETS_DIR};
    SilentOutput output;
    Audio audio{ASSETS_DIR, output, runtime.clock, runtime.log};
    Scene scene{runtime, &assets, &localization};
    ResourcesService resources{content.links, assets, audio};
    SoundsService sounds{content.sounds, resources, sharedData, signalBus, audio, runtime};
    VFXService vfx{scene, signalBus, sharedData, resources};
    PathFinder pathFinder;
    const BattleServices services{scene, signalBus, sharedData, content, resources, sounds, vfx, pathFinder};
    std::optional<LevelViewController> level;

private:
    Subscriptions _listeners;
};
