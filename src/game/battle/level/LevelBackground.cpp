/*
 * Fills the sky with a random number of clouds that cross it in an endless loop. `MoveCloud` gives
 * a cloud a new line, picture and height and starts its crossing, whose end calls `MoveCloud`
 * again from the upwind edge. A skill's signals pause the crossings and sweep the clouds off, then
 * bring them back to where they stopped. Both motions move the same x, so just one may run at a
 * time.
 */
#include "game/battle/level/LevelBackground.h"

#include "engine/base/SignalBus.h"
#include "engine/graphics/ArtWarmUp.h"
#include "engine/scene/NodeMotions.h"
#include "engine/scene/Runtime.h"
#include "game/battle/level/SortingOrders.h"
#include "game/core/ResourcesService.h"
#include "game/signals/SkillSignals.h"

namespace {

constexpr int Lines = 3;
/// The pictures of each line, from the first up to but not including the second: the large clouds hang low.
constexpr std::pair<int, int> PicturesOfLine[Lines] = {{3, 9}, {0, 9}, {0, 6}};
constexpr float SweepSeconds = 0.7f;

Picture SceneryOf(ResourcesService& resources, const BackgroundTemplate& look) {
    return resources.LoadSprite(look.art, true);
}

} // namespace

LevelBackground::LevelBackground(Node& node, const BattleServices& services, const BackgroundTemplate& look,
                                 const CloudSettings& settings)
    : Component(node), _settings(settings) {
    node.SetSortingOrder(SortingOrders::Scenery);
    node.Create<Sprite>("Scenery", {}, SceneryOf(services.resourcesService, look));
    for (int i = 0; i < BackgroundTemplate::CloudPictures; ++i)
        _cloudsSprite.push_back(services.resourcesService.LoadSprite(look.CloudAddress(i), true));

    Random& random = GetRuntime().random;
    _left = random.Range(0, 2) == 0;
    // Sized once: each crossing's callback keeps a reference to its cloud, which a later resize
    // could leave dangling.
    _clouds.resize(random.Range(settings.startRandomClouds, settings.endRandomClouds));
    Node& sky = node.AddChild("Sky");
    sky.SetSortingOrder(SortingOrders::Clouds);
    for (std::size_t i = 0; i < _clouds.size(); ++i) {
        _clouds[i].sprite = &sky.Create<Sprite>("Clouds", {}, Picture{}, look.cloudTint);
        // Spreads the clouds evenly: with 4 clouds and a width of 20 they start at -5, 0, 5 and
        // 10.
        MoveCloud(_clouds[i], glm::mix(EdgeX(false), EdgeX(true), (i + 1.0f) / _clouds.size()));
    }

    _whileAlive += services.signalBus.Subscribe<UseSkillSignal>(this, &LevelBackground::HideClouds);
    _whileAlive += services.signalBus.Subscribe<EndSkillSignal>(this, &LevelBackground::ShowClouds);
}

// Any of these may be picked when a cloud starts over.
void LevelBackground::WarmUp(ArtWarmUp& warmUp) const {
    for (const Picture& picture : _cloudsSprite)
        warmUp.Add(picture);
}

void LevelBackground::WarmUpLook(ArtWarmUp& warmUp, ResourcesService& resources, const BackgroundTemplate& look) {
    warmUp.AddDraft(SceneryOf(resources, look));
}

void LevelBackground::MoveCloud(Cloud& cloud, float startX) {
    Random& random = GetRuntime().random;
    const int line = random.Range(0, Lines);
    const auto [first, end] = PicturesOfLine[line];
    cloud.sprite->SetPicture(_cloudsSprite[random.Range(first, end)]);

    Node& node = cloud.sprite->GetNode();
    const float scatter = _settings.scaleEchelon.y * random.Range(-0.5f, 0.5f);
    node.SetName(fmt::format("Clouds{}", line));
    node.SetPosition({startX, _settings.paddingTop + _settings.spaceBetweenEchelon * line + scatter});
    const Motion crossing = MoveXTo(node, EdgeX(!_left), _settings.speedClouds * (Lines - line), Ease::Linear);
    cloud.crossing = node.Play(GameTime, crossing.OnComplete([this, &cloud] { MoveCloud(cloud, EdgeX(_left)); }));
}

void LevelBackground::HideClouds() {
    // A second skill signal must not get past this: the clouds may be at the edge by then, and
    // that would be stored as their place to return to.
    if (std::exchange(_isHideClouds, true))
        return;
    for (Cloud& cloud : _clouds) {
        Node& node = cloud.sprite->GetNode();
        // A cloud that is still on its way back keeps the place it was heading for.
        if (!cloud.sweep.IsActive())
            cloud.xBeforeSkill = node.Position().x;
        cloud.crossing.Pause();
        // Comes after the check above, which has to see whether the way back was still running.
        cloud.sweep.Kill();
        const float edge = EdgeX(GetRuntime().random.Range(0, 2) == 1);
        cloud.sweep = node.Play(GameTime, MoveXTo(node, edge, SweepSeconds, Ease::InBack));
    }
}

void LevelBackground::ShowClouds() {
    if (!std::exchange(_isHideClouds, false))
        return;
    for (Cloud& cloud : _clouds) {
        Node& node = cloud.sprite->GetNode();
        cloud.sweep.Kill();
        const Motion back = MoveXTo(node, cloud.xBeforeSkill, SweepSeconds, Ease::InBack);
        // The crossing goes on once the cloud stands where it was paused, so it does not jump.
        cloud.sweep = node.Play(GameTime, back.OnComplete([&cloud] { cloud.crossing.Resume(); }));
    }
}
