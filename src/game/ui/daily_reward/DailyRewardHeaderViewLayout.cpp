/*
 * Lays out the header in its final pose, which the constructor captures right afterwards. Each
 * prize therefore stands where its flight ends and stores only the offset to where it starts.
 */
#include "game/ui/daily_reward/DailyRewardHeaderView.h"
#include "game/ui/kit/Decor.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/LocalizedLabel.h"

#include <array>

namespace {

struct Prize {
    std::string_view icon;
    Vec2 position;
    float size;
    float rotation;
};

// Shared by the rays, the swirl and the flights, so moving it moves all three together.
constexpr Vec2 SwirlCenter{0, 14};
/// The share of its way from the swirl's centre that a prize flies.
constexpr float FlightShare = 0.85f;

constexpr std::array Prizes{
    Prize{"coin", {-282, 6}, 58, 30},      Prize{"crystal", {-232, 104}, 66, 24}, Prize{"coin", {-128, 128}, 52, -20},
    Prize{"coin", {138, 132}, 56, 25},     Prize{"crystal", {276, -4}, 60, -28},  Prize{"star", {226, 78}, 52, -18},
    Prize{"coin_bag", {-172, 6}, 116, 16}, Prize{"crystals", {168, 4}, 112, -14}, Prize{"coin_chest", {0, 28}, 170, -6},
};

} // namespace

void DailyRewardHeaderView::BuildLayout() {
    Node& header = GetNode();
    AddRays(header, Centered(SwirlCenter, {720, 720}), WithAlpha(Theme::Gold, 0.55f));
    const Picture swirl = UiPicture(header, "daily_reward/swirl");
    _holeSpin = &header.Create<Image>("HoleSpin", Centered(SwirlCenter, {310, 310}), swirl).GetNode();

    for (const Prize& prize : Prizes) {
        Node& icon = AddIcon(header, prize.icon, Centered(prize.position, Vec2{prize.size})).GetNode();
        icon.SetRotation(prize.rotation);
        // The coin at {-282, 6} gets {282, 8} * 0.85 = {239.7, 6.8} and so starts at {-42.3,
        // 12.8}, close to the swirl's centre but not on it.
        _flyingItems.push_back({&icon, (SwirlCenter - prize.position) * FlightShare});
    }
    AddTwinkles(header, {0, 50});

    constexpr Vec2 RibbonCenter{0, -90};
    Label& title = AddRibbon(header, Centered(RibbonCenter, {560, 88}));
    _title = &title.GetNode();
    _title->Add<LocalizedLabel>(title, "daily_reward.title");
    // Must be read before the title gets its new parent below, while its parent is still the
    // ribbon.
    _ribbon = _title->Parent();
    AddFairyLights(*_ribbon, {0, -40});
    // Out of the ribbon, so that its stretching does not squeeze the letters.
    _title->SetParent(header);
    // The title is now placed in the header's space, so it needs the ribbon's centre added to its
    // own small offset.
    _title->Place(Centered(RibbonCenter + Vec2{0, 2}, {500, 72}));
}
