/*
 * Builds a base from layered art and switches it from standing to rubble. The constructor hangs
 * the back and front walls on a body inside a ground-level frame, with the rubble inactive beside
 * it, so that the body can later sink while the rubble stays. The health bar starts transparent
 * and waits for `ShowHealthBar`. `Collapse` animates the change and `SetDestroyedView` jumps to
 * its end; both go through `ShowRubble`, which also hides the bar.
 */
#include "game/battle/level/BaseBuildingView.h"

#include "engine/graphics/ArtWarmUp.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/NodeMotions.h"
#include "engine/widgets/Label.h"
#include "game/battle/characters/CustomHealthBar.h"
#include "game/battle/level/Sides.h"
#include "game/battle/level/SortingOrders.h"
#include "game/core/Amounts.h"
#include "game/core/NumberFormatter.h"
#include "game/core/ResourcesService.h"

namespace {

/// The walls' feet reach this far below the road's line, so a unit in the door is behind the front wall.
constexpr float Footing = 0.2f;
/// Larger than any building.
constexpr Vec2 Plot{8, 8};
/// How far flags and aerials may rise above a base's `height`.
constexpr float Trimmings = 0.5f;
constexpr float BarFadeSeconds = 0.73f;

constexpr HealthBarSettings Bar{.size = {256, 50}, .frameWidth = 6};

/// The pieces of a base's art.
constexpr std::string_view Shadow = "shadow", Back = "back", Front = "front", Rubble = "rubble";
// `WarmUpLook` goes through this list, while the constructor places each piece by name, so a new
// piece needs both.
constexpr std::array Pieces{Shadow, Back, Front, Rubble};

// Addresses a piece inside the base's art, in the palette of its side: art `fort` and piece `back`
// give `fort#back`.
Picture PieceOf(ResourcesService& resources, const BaseTemplate& look, std::string_view piece, bool isEnemy) {
    return resources.LoadSprite(fmt::format("{}#{}", look.art, piece), true, SidePalette(isEnemy));
}
constexpr TextStyle LabelStyle{.size = 56, .outlineColor = Rgb(0x2b2140), .outlineWidth = 0.14f};

} // namespace

BaseBuildingView::BaseBuildingView(Node& node, ResourcesService& resources, const BaseTemplate& look,
                                   const BaseSettings& settings, bool isEnemy)
    : Component(node), _sinkDepth(look.height + Trimmings) {
    Node& building = node.AddChild("Building");
    building.SetScale(ForSide({1, 1}, isEnemy));
    building.SetSortingOrder(SortingOrders::BaseBacks);
    const auto addPiece = [&](Node& parent, std::string_view piece) -> Node& {
        return parent.Create<Sprite>(std::string(piece), {}, PieceOf(resources, look, piece, isEnemy)).GetNode();
    };
    // The depth is the negated height of the walls' feet: a node at y -2 has its feet at -2.2 and
    // gets 2.2. The position is read once, here, so moving the node later would leave the depth
    // stale.
    const auto standInLane = [&](Node& piece) {
        piece.SetSortingOrder(SortingOrders::Lane);
        piece.SetSortingDepth(Footing - node.GlobalPosition().y);
    };

    addPiece(building, Shadow);
    _aboveGround =
        &building.AddChild("AboveGround", {.pivot = Anchor::Bottom, .position = {0, -Footing}, .size = Plot});
    // Raised by `Footing` to cancel the frame's offset, -0.2 + 0.2 = 0, so the art still stands on
    // the building's origin.
    _body = &_aboveGround->AddChild("Body", At(Anchor::Bottom, {0, Footing}, {0, 0}));
    addPiece(*_body, Back);
    standInLane(addPiece(*_body, Front));
    _rubble = &addPiece(building, Rubble);
    _rubble->SetActive(false);
    standInLane(*_rubble);

    Node& dust = building.AddChild("Dust");
    dust.SetSortingOrder(SortingOrders::Effects);
    for (const ParticleSettings& particles : settings.destroyParticles)
        _dust.emplace_back(&dust.Add<ParticleEmitter>(particles))->SetTint(look.dustColor);

    // Hung on the node and not on the mirrored building, so the enemy's label is not mirrored. An
    // offset of {0.5, 1} over a height of 3 puts the player's bar at {0.5, 4}.
    BuildHealthBar(ForSide(settings.barOffset, isEnemy) + Vec2{0, look.height}, isEnemy);
}

void BaseBuildingView::BuildHealthBar(Vec2 position, bool isEnemy) {
    _uiElements = &GetNode().AddChild("Health", {.position = position});
    _uiElements->SetScale(WorldArtScale);
    _uiElements->SetSortingOrder(SortingOrders::Bars);
    _uiElements->SetOpacity(0);
    _healthBar = &_uiElements->Create<CustomHealthBar>("HealthBar", {}, Bar);
    _healthBar->Init(isEnemy);
    _healthLabel = &_uiElements->Create<Label>("HealthLabel", Centered({0, 60}, {Bar.size.x, 90}), "", LabelStyle);
}

// The rubble is the one piece that is inactive from the start, so its picture would otherwise be
// first needed in the middle of the fall.
void BaseBuildingView::WarmUp(ArtWarmUp& warmUp) const {
    warmUp.Add(_rubble->Find<Sprite>()->GetPicture());
}

void BaseBuildingView::WarmUpLook(ArtWarmUp& warmUp, ResourcesService& resources, const BaseTemplate& look,
                                  bool isEnemy) {
    for (const std::string_view piece : Pieces)
        warmUp.Add(PieceOf(resources, look, piece, isEnemy));
}

void BaseBuildingView::SetFullHealth(float health, float lowHealthValue) {
    SetLabel(health);
    _healthBar->SetLowHealthValue(lowHealthValue);
    _healthBar->SetFill(1);
}

void BaseBuildingView::UpdateHealth(float health, float startHealth) {
    SetLabel(health);
    _healthBar->UpdateBar(health, 0, startHealth);
}

void BaseBuildingView::SetLabel(float health) {
    _healthLabel->SetText(NumberFormatter::FormatNumber(RoundToInt(health)));
}

void BaseBuildingView::ShowHealthBar() {
    _uiElements->SetOpacity(0);
    _uiElements->Play(RealTime, FadeTo(*_uiElements, 1, BarFadeSeconds));
}

// With `seconds` = 2 and a height of 3, the body sinks by 3.5 in 2 seconds while the rubble rises
// to full size in 1.2.
void BaseBuildingView::Collapse(float seconds) {
    ShowRubble();
    _rubble->SetScale({1, 0.1f});
    _rubble->Play(GameTime, ScaleTo(*_rubble, 1, seconds * 0.6f));
    for (ParticleEmitter* dust : _dust)
        dust->Play();
    const Motion fall =
        Together(MoveBy(*_body, {0, -_sinkDepth}, seconds, Ease::Linear),
                 ShakeRotation(*_body, {.seconds = seconds, .strength = 3, .vibrato = 15, .fadeOut = false}));
    _body->Play(GameTime, fall.OnComplete([this] { _body->SetActive(false); }));
}

void BaseBuildingView::SetDestroyedView() {
    ShowRubble();
    _body->SetActive(false);
}

void BaseBuildingView::ShowRubble() {
    _uiElements->SetActive(false);
    // Not clipped until now, so the standing building is drawn whole.
    _aboveGround->SetClipsChildren(true);
    _rubble->SetActive(true);
}
