/*
 * Lays out the popup from back to front: a showcase with rays, the icon's echo, the icon and
 * twinkles, then the texts and the two buttons. It fills the pointers that the constructor uses
 * right afterwards, so it has to run before the clicks are connected.
 */
#include "game/ui/item_unlock/ItemUnlockScreen.h"
#include "game/ui/kit/Decor.h"
#include "game/ui/kit/LoopingMotion.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"

namespace {

// In 0.9 seconds the scale goes from 1 to 1.55 and the opacity from 0.6 to 0. The node then stays
// invisible for 1.1 seconds, which makes a loop of 2 seconds.
Motion Echo(Node& node) {
    const auto swell = [&node](float t) {
        node.SetScale(1 + 0.55f * t);
        node.SetOpacity(0.6f * (1 - t));
    };
    return Sequence(Progress(0.9f, Ease::OutQuad, swell), Interval(1.1f));
}

} // namespace

void ItemUnlockScreen::BuildLayout() {
    const auto [panel, ribbonTitle] = AddPopupFrame(GetNode(), {640, 790});
    panel.Add<PopIn>();
    _kindLabel = &ribbonTitle;

    Node& showcase = AddTile(panel, "Showcase", TopBand(360, 72, 36), Theme::Plum).GetNode();
    Node& stage = showcase.AddChild("Stage", Fill(6));
    stage.SetClipsChildren(true);
    AddRays(stage, Centered({0, 0}, {600, 600}), WithAlpha(Theme::Gold, 0.7f));
    const Placement icon = Centered({0, 0}, {220, 220});
    _fakeItemImage = &stage.Create<Image>("FakeItemImage", icon);
    _fakeItemImage->GetNode().Add<LoopingMotion>(RealTime, Echo(_fakeItemImage->GetNode()));
    _itemImage = &stage.Create<Image>("ItemImage", icon);
    Node& item = _itemImage->GetNode();
    AddPulse(item, 1.07f, 1);
    AddTwinkles(stage, {0, 0});

    _titleLabel = &AddLabel(panel, "TitleLabel", TopBand(66, 444, 36), Theme::Outlined(48, Theme::Gold));
    _descriptionLabel = &AddLabel(panel, "DescriptionLabel", TopBand(124, 510, 44), Theme::OnCream(30));

    // Cancel spans -284 to -48 and show -28 to 284, so there are 20 units between them and 36 to
    // each panel edge.
    _cancelButton = &AddTextButton(panel, "CancelButton", At(Anchor::Bottom, {-166, 92}, {236, 100}), ButtonColor::Blue,
                                   "item_unlock.cancel");
    _showButton = &AddTextButton(panel, "ShowButton", At(Anchor::Bottom, {128, 92}, {312, 100}), ButtonColor::Green,
                                 "item_unlock.show");
}
