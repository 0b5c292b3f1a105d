/*
 * Sets up, steps and tears down the battle that the tests share. The constructor bends the content
 * and wires effects and sounds, but the level comes later from `Build` or the first `Spawn`, so
 * content must be edited before that. Time moves only through `scene.Step`, in `Run` and
 * `RunUntil`. The destructor ends the level before the scene and then checks the errors.
 */
#include "tests/game/battle/BattleFixture.h"

BattleFixture::BattleFixture() {
    for (const int id : {Melee, Ranged}) {
        EditUnit(id, [id](Character& unit) {
            unit.spawnCost = 0;
            unit.health = 100;
            unit.attack = 10;
            unit.buildingAttack = 20;
            unit.attacksPerSecond = unit.attackRate = 1;
            unit.attackDistance = id == Melee ? 1 : 4;
            unit.useSpeedBasedBulletLogic = false;
            unit.speed = 2;
            unit.drop = 5;
            unit.dropHitBase = 1;
        });
    }
    Stage().stageBase.basePlayerHealth = Stage().stageBase.baseEnemyHealth = 1000;
    Stage().gainResourcesData.gainStartResourcesFirstTry = 7;

    Node& counter = scene.Canvas().AddChild("Counter", Centered({-300, 600}, {50, 50}));
    vfx.Init({&scene.Canvas(), &counter, &counter, &counter});
    sounds.Init();
    // The handler uses `level` unchecked, so a level must exist whenever this signal is fired.
    _listeners += signalBus.Subscribe<BaseDestroySignal>([this] {
        level->StopGainResource();
        level->OnBaseDestroy();
    });
}

// `errors` is checked last, so an error logged while the level and the scene go also fails the
// test.
BattleFixture::~BattleFixture() {
    level.reset();
    scene.Clear();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void BattleFixture::EditUnit(int id, const std::function<void(Character&)>& edit) {
    CharactersDataSO::Table table = content.characters.Authored();
    edit(table[0][id]);
    content.characters = CharactersDataSO(std::move(table));
}

float BattleFixture::Equip(CardType type) {
    save.cardSlotsData.push_back({.isPurchased = true, .cardType = type});
    return sharedData.GetCurrentCardProfit(type);
}

// The old level is destroyed before the new one is constructed, so the two never share the scene.
// `LevelController` is set before `Init` runs.
void BattleFixture::Build() {
    level.reset();
    vfx.OnLevelUnload();
    sharedData.LevelController = &level.emplace(services);
    level->Init();
}

CharacterController& BattleFixture::Spawn(int id, bool isEnemy) {
    if (!level)
        Build();
    if (isEnemy)
        level->SpawnEnemy(id, 1);
    else
        signalBus.Fire(SpawnCharacterSignal{sharedData.CharacterData(id)});
    // A player's unit that the food can't pay for isn't added, and the one before it is returned.
    return *(isEnemy ? level->ActiveEnemyCharacters() : level->ActivePlayerCharacters()).back();
}

CharacterController& BattleFixture::Place(int id, bool isEnemy, float x) {
    CharacterController& unit = Spawn(id, isEnemy);
    // The end of a stun skips the walk out of the door.
    unit.RemoveStatusEffect(StatusEffectType::Stun);
    unit.GetNode().SetX(x);
    return unit;
}

CharacterController& BattleFixture::PlaceDummy(bool isEnemy, float x) {
    CharacterController& unit = Place(Melee, isEnemy, x);
    unit.AddStatusEffect(StatusEffectType::Stun, 0, 0, 0);
    return unit;
}

// Time is rounded to whole frames: 0.12 s is 7.2 frames, so 7 are stepped.
void BattleFixture::Run(double seconds) {
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame)
        scene.Step(FrameSeconds);
}

// The condition is checked before each step, so one that already holds gives 0, and one that needs
// 30 steps gives 0.5.
double BattleFixture::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 3600; ++frame) {
        if (condition())
            return frame * FrameSeconds;
        scene.Step(FrameSeconds);
    }
    throw std::runtime_error("The condition never held");
}

std::vector<Node*> BattleFixture::Nodes(std::string_view name, bool onlyActive) const {
    std::vector<Node*> nodes{&scene.World(), &scene.Canvas()};
    // The list grows while it is walked, breadth first, so an index is used where an iterator
    // would be invalidated.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        std::ranges::copy(nodes[i]->Children(), std::back_inserter(nodes));
    std::erase_if(nodes, [&](Node* node) { return node->Name() != name || (onlyActive && !node->IsActiveInScene()); });
    return nodes;
}
