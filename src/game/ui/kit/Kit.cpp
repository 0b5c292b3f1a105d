/*
 * Makes the small widgets that screens are built from, nearly all of them a picture found by name
 * plus a placement. The framed boxes go through AddFrame, and pictures are loaded through
 * UiPicture, which takes any node in order to reach the scene's assets. Movement, translation and
 * fitting are left to components added to the created nodes or, for a fitted box, to its parent.
 */
#include "game/ui/kit/Kit.h"

#include "engine/assets/Assets.h"
#include "engine/scene/NodeMotions.h"
#include "engine/scene/Scene.h"
#include "game/ui/kit/AlertImageAnimation.h"
#include "game/ui/kit/LocalizedLabel.h"
#include "game/ui/kit/LoopingMotion.h"

namespace {

// Sits on the parent and scales the box by the tighter of the two ratios, never above 1. A box of
// 640 by 900 in a parent of 600 by 900 gets 600 / 640 = 0.9375.
class ShrinkToFit : public Component {
public:
    ShrinkToFit(Node& node, Node& box) : Component(node), _box(box) { SetLaysOut(); }

private:
    void OnLayout() override {
        const Vec2 room = GetNode().Size() / _box.Size();
        _box.SetScale(std::min({room.x, room.y, 1.0f}));
    }

    Node& _box;
};

// Changes only the box's height. The full size is read once at construction, because the box's own
// size is overwritten by each layout and could not grow back from it.
class ShortenToFit : public Component {
public:
    ShortenToFit(Node& node, Node& box, float leastHeight)
        : Component(node), _box(box), _fullSize(box.Size()), _leastHeight(leastHeight) {
        SetLaysOut();
    }

private:
    // std::clamp requires `_leastHeight` to be no more than the full height.
    void OnLayout() override { _box.SetSize({_fullSize.x, std::clamp(GetNode().Size().y, _leastHeight, _fullSize.y)}); }

    Node& _box;
    Vec2 _fullSize;
    float _leastHeight;
};

// `border` is the nine-slice margin that belongs to the picture, so each caller passes the one for
// its own frame.
Image& AddFrame(Node& parent, std::string name, const Placement& placement, std::string_view frame, float border,
                Color color) {
    const Picture picture = UiPicture(parent, fmt::format("frames/{}", frame));
    return parent.Create<Image>(std::move(name), placement, picture, NineSlice{border}, color);
}

} // namespace

Picture UiPicture(const Node& node, std::string_view name) {
    return node.GetScene().GetAssets().LoadPicture(fmt::format("art/ui/{}.svg", name));
}

Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement) {
    return parent.Create<Image>("Icon", placement, UiPicture(parent, fmt::format("icons/{}", icon)));
}

Image& AddPanel(Node& parent, const Placement& placement) {
    return AddFrame(parent, "", placement, "panel", 54, White);
}

Image& AddTile(Node& parent, std::string name, const Placement& placement, Color color) {
    return AddFrame(parent, std::move(name), placement, "tile", 28, color);
}

Image& AddWell(Node& parent, std::string name, const Placement& placement, Color color) {
    return AddFrame(parent, std::move(name), placement, "well", 28, color);
}

Image& AddOutline(Node& parent, std::string name, const Placement& placement, Color color) {
    return AddFrame(parent, std::move(name), placement, "outline", 34, color);
}

// Returns the inner picture, not the holder, so that the caller can set it later. The frame is
// created after it and so covers its edges, which are inset by 9.
Image& AddFramedPicture(Node& parent, std::string name, const Placement& placement) {
    Node& holder = parent.AddChild(std::move(name), placement);
    Image& picture = holder.Create<Image>("Picture", Fill(9), Picture{}, ImageFit::Cover);
    AddFrame(holder, "Frame", Fill(), "picture", 32, White);
    return picture;
}

Image& AddHalo(Node& parent, const Placement& placement) {
    const Picture disc = UiPicture(parent, "frames/disc");
    return parent.Create<Image>("Halo", placement, disc, ImageFit::KeepAspect, WithAlpha(White, 0.45f));
}

Image& AddRays(Node& parent, const Placement& placement, Color color) {
    Image& rays = parent.Create<Image>("Rays", placement, UiPicture(parent, "frames/rays"), ImageFit::Stretch, color);
    // A full turn at constant speed ends where it began, so the restart of the loop does not show.
    rays.GetNode().Add<LoopingMotion>(RealTime, RotateBy(rays.GetNode(), -360, 24, Ease::Linear));
    return rays;
}

Node& AddBadge(Node& parent, const Placement& placement) {
    Node& badge = AddIcon(parent, "alert", placement).GetNode();
    // AddIcon names its node "Icon"; the badge gets a name of its own.
    badge.SetName("AlertImage");
    badge.Add<AlertImageAnimation>();
    return badge;
}

Label& AddLabel(Node& parent, std::string name, const Placement& placement, const TextStyle& style) {
    return parent.Create<Label>(std::move(name), placement, "", style);
}

Label& AddLabel(Node& parent, std::string name, const Placement& placement, const TextStyle& style, std::string key) {
    Label& label = AddLabel(parent, std::move(name), placement, style);
    label.GetNode().Add<LocalizedLabel>(label, std::move(key));
    return label;
}

// Each tail is 80 wide and centred 16 outside the edge, so 56 stick out and 24 lie under the band,
// which is created after them. One picture serves both sides, mirrored on the right.
Label& AddRibbon(Node& parent, const Placement& placement) {
    Node& ribbon = parent.AddChild("Ribbon", placement);
    const Picture tail = UiPicture(parent, "frames/ribbon_tail");
    ribbon.Create<Image>("LeftTail", At(Anchor::Left, {-16, -17}, {80, 70}), tail);
    ribbon.Create<Image>("RightTail", At(Anchor::Right, {16, -17}, {80, 70}), tail).GetNode().SetScale({-1, 1});
    AddTile(ribbon, "Band", Fill(), White);
    Label& title = AddLabel(ribbon, "TitleLabel", Fill(20, 4, 20, 6), Theme::Outlined(44));
    // Has to come last, since it dyes the pieces that exist at that moment.
    TintRibbon(title, Theme::Red);
    return title;
}

// Goes from the title to its siblings and dyes those that have an Image, so the title must stay a
// direct child of the ribbon.
void TintRibbon(Label& title, Color color) {
    for (const Node* part : title.GetNode().Parent()->Children())
        if (Image* cloth = part->Find<Image>())
            cloth->SetColor(color);
}

Node& AddFittedBox(Node& parent, Vec2 size) {
    Node& box = parent.AddChild("", Centered({0, 0}, size));
    parent.Add<ShrinkToFit>(box);
    return box;
}

// For a box 1000 tall with a least height of 800, a parent 900 tall gives a height of 900 at scale
// 1. A parent 700 tall gives 800, scaled by 700 / 800 = 0.875.
Node& AddFittedBox(Node& parent, Vec2 size, float leastHeight) {
    Node& box = parent.AddChild("", Centered({0, 0}, size));
    // Comes before ShrinkToFit, whose ratio has to be taken from the shortened height.
    parent.Add<ShortenToFit>(box, leastHeight);
    parent.Add<ShrinkToFit>(box);
    return box;
}
