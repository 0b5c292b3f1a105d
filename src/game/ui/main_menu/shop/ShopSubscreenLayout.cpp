// The shop page and its two kinds of offer.

#include "engine/scene/NodeMotions.h"
#include "game/content/ShopDataSO.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/main_menu/shop/CoinsShopButton.h"
#include "game/ui/main_menu/shop/RewardedWatchShopButton.h"
#include "game/ui/main_menu/shop/ShopSubscreen.h"

namespace {

/// A picture of the goods that bobs in front of turning rays.
void AddGoods(Node& parent, std::string_view icon, const Placement& placement, float iconSize) {
    Node& goods = parent.AddChild("Goods", placement);
    AddRays(goods, Fill(), White);
    AddHalo(goods, Fill(22));
    Node& picture = AddIcon(goods, icon, Centered({0, 0}, Vec2{iconSize})).GetNode();
    // Swells the picture by 6% and back again, on real time and not on game time.
    picture.Add<LoopingMotion>(RealTime, ScaleTo(picture, 1.06f, 1.1f, Ease::InOutQuad), Motion::LoopType::Yoyo);
}

} // namespace

// Splits the page into coin packs above and the ad offer below: panels of 490 and 264 in a height
// of 770 leave a gap of 16.
void ShopSubscreen::BuildLayout() {
    Node& page = AddFittedBox(GetNode(), {722, 770});

    Node& coins = AddPanel(page, TopBand(490)).GetNode();
    AddLabel(coins, "TitleLabel", TopBand(56, 16, 40), Theme::OnCream(38), "shop.coins");
    for (int id = 0; id < ShopDataSO::PackCount; ++id) {
        // Ids 0, 1 and 2 land at -228, 0 and 228, which centres the middle pack; tiles 220 wide
        // leave 8 between them.
        const Placement tile = At(Anchor::Bottom, {static_cast<float>(id - 1) * 228, 222}, {220, 376});
        _coinsShopButtons.push_back(
            &coins.Create<CoinsShopButton>(fmt::format("CoinsShopButton{}", id), tile, _services, id));
    }

    Node& crystals = AddPanel(page, BottomBand(264)).GetNode();
    _rewardedWatchShopButton =
        &crystals.Create<RewardedWatchShopButton>("RewardedWatchShopButton", Fill(23, 20, 23, 34), _services);
}

// Called from the constructor once `_packId` is set, since the id picks the look. It has to fill
// `_rewardLabel` and `_button` before `ReInit` can draw anything.
void CoinsShopButton::BuildLayout() {
    struct Look {
        std::string_view icon;
        float iconSize;
        Color tile;
    };
    // Indexed by pack id, like the shares in `RewardCount`, so the two tables must keep the same
    // order. If `PackCount` grew, the entries not listed would be filled with defaults without a
    // compile error.
    constexpr std::array<Look, ShopDataSO::PackCount> Looks{
        {{"coins", 112, Theme::Owned}, {"coin_bag", 134, Rgb(0xa9e58b)}, {"coin_chest", 150, Theme::ForSale}}};
    const Look& look = Looks.at(_packId);

    Node& tile = AddTile(GetNode(), "Tile", Fill(), look.tile).GetNode();
    AddGoods(tile, look.icon, At(Anchor::Top, {0, -112}, {204, 204}), look.iconSize);
    _rewardLabel = &AddLabel(tile, "RewardLabel", BottomBand(54, 114, 10), Theme::Outlined(36));
    // The button takes the heights from 12 to 110, just under the reward label, which starts at
    // 114.
    _button = &GetNode().Create<PriceButton>("Button", BottomBand(98, 12, 12), 40);
}

// Puts the goods on the left, the texts beside them and the button in the lower right corner, and
// fills the pointers that the constructor uses right afterwards.
void RewardedWatchShopButton::BuildLayout() {
    Node& tile = AddTile(GetNode(), "Tile", Fill(), Rgb(0xdcb8ff)).GetNode();
    AddGoods(tile, "crystals", At(Anchor::Left, {108, 0}, {196, 196}), 146);

    // The goods are 196 wide around 108 and so reach to 206; the left inset of 214 keeps the texts
    // clear of them.
    Node& offer = GetNode().AddChild("Offer", Fill(214, 10, 14, 12));
    AddLabel(offer, "TitleLabel", TopBand(46), Theme::Outlined(34, White, Anchor::Left), "shop.free_crystals");
    TextStyle description = Theme::OnCream(23, Anchor::Left);
    description.color = Theme::Plum;
    AddLabel(offer, "DescriptionLabel", TopBand(46, 44), description, "shop.free_crystals.description");
    _rewardLabel = &AddLabel(offer, "RewardLabel", At(Anchor::BottomLeft, {90, 52}, {180, 70}),
                             Theme::Outlined(48, White, Anchor::Left));

    _button =
        &GetNode().Create<ThemedButton>("Button", At(Anchor::BottomRight, {-137, 61}, {250, 98}), ButtonColor::Blue);
    // The three captions lie on top of each other, and `ShowCaption` leaves one of them active.
    // Only the loading text has a key here; the other two get their text from code, as it holds
    // numbers.
    _rewardedWatchedLabel = &AddLabel(_button->Top(), "RewardedWatchedLabel", Fill(), Theme::Outlined(40));
    _timerLabel = &AddLabel(_button->Top(), "TimerLabel", Fill(), Theme::Outlined(38));
    _loadingLabel = &AddLabel(_button->Top(), "LoadingLabel", Fill(), Theme::Outlined(32), "shop.loading");
}
