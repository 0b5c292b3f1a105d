/*
 * Puts the world of a level together under one node: scenery, both bases, and parents for units
 * and shots. The constructor makes what does not depend on a stage; `Init` adds the rest and must
 * run before the bases are asked for, as their pointers are null until then. Art that will be
 * needed soon goes to one shared warm-up node on the way.
 */
#include "game/battle/level/LevelView.h"

#include "engine/graphics/ArtWarmUp.h"
#include "game/battle/attacks/BulletPool.h"
#include "game/battle/level/LevelBackground.h"
#include "game/battle/level/SortingOrders.h"
#include "game/battle/vfx/VFXService.h"
#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/ResourcesService.h"

namespace {

constexpr float BaseX = 6;
/// A level is built behind the menu, and the camera moves in by about this much for the battle.
constexpr float BattleZoom = 1.2f;

} // namespace

LevelView::LevelView(Node& node, const BattleServices& services)
    : Component(node), _services(services), _template(services.resourcesService.LoadResource<LevelTemplate>(0, true)),
      _characters(node.AddChild("Characters")),
      _bullets(node.Create<BulletPool>("Bullets", {}, services.resourcesService, services.vfxService)),
      _warmUp(node.Create<ArtWarmUp>("WarmUp", {})) {
    _characters.SetSortingOrder(SortingOrders::Lane);
    // Scaled so that art is readied at about its battle size, not at the smaller size behind the
    // menu.
    _warmUp.GetNode().SetScale(BattleZoom);
}

void LevelView::Init(const LevelStage& playerStage, const LevelStage& enemyStage, BaseHealth playerBaseHealth) {
    const auto scenery = _services.resourcesService.LoadAsset<BackgroundTemplate>(enemyStage.levelBackgroundPrefabLink);
    GetNode().Create<LevelBackground>("Background", {}, _services, *scenery, _template->clouds).WarmUp(_warmUp);
    _playerBase = &AddBase(playerStage, true, playerBaseHealth);
    const StageBase& enemyBase = enemyStage.stageBase;
    // The enemy's health comes straight from its stage, while the player's is handed in by the
    // caller.
    _enemyBase = &AddBase(enemyStage, false, {enemyBase.baseEnemyHealth, enemyBase.enemyLowHealthValue});
    _services.vfxService.WarmUp(_warmUp);
}

LevelBaseBuilding& LevelView::AddBase(const LevelStage& stage, bool isPlayer, BaseHealth health) {
    const Vec2 position{isPlayer ? -BaseX : BaseX, _template->roadYPosition};
    // The position is given at creation because the base's view reads it in its constructor.
    auto& base = GetNode().Create<LevelBaseBuilding>(isPlayer ? "PlayerBase" : "EnemyBase", {.position = position},
                                                     _services, _template->bases, stage, isPlayer, health);
    base.View().WarmUp(_warmUp);
    return base;
}

void LevelView::WarmUpNextLevel(const LevelStage& playerStage, const LevelStage& enemyStage) {
    ResourcesService& resources = _services.resourcesService;
    // The flag picks both the stage and the palette, as the pieces are loaded per side.
    for (const bool isEnemy : {false, true}) {
        const LevelStage& stage = isEnemy ? enemyStage : playerStage;
        const auto look = resources.LoadAsset<BaseTemplate>(stage.levelBaseBuildingPrefabLink);
        BaseBuildingView::WarmUpLook(_warmUp, resources, *look, isEnemy);
    }
    const auto scenery = resources.LoadAsset<BackgroundTemplate>(enemyStage.levelBackgroundPrefabLink);
    LevelBackground::WarmUpLook(_warmUp, resources, *scenery);
}

void LevelView::ShowBasesHealthBars() {
    _playerBase->View().ShowHealthBar();
    _enemyBase->View().ShowHealthBar();
}
