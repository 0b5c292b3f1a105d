/*
 * Creates ornaments that run on real time. Twinkles and fairy lights are looping clips set off by
 * a starter component, while confetti and rain are plain images with motions of their own. Scatter
 * varies those by index, so each burst or shower has the same pattern.
 */
#include "game/ui/kit/Decor.h"

#include "engine/assets/Assets.h"
#include "engine/scene/NodeMotions.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "game/ui/kit/AnimatorAnimationStarter.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/kit/UIAnimationStarter.h"

namespace {

ClipPlayer& AddLoopingClip(Node& node, std::string_view address) {
    auto& player = node.Add<ClipPlayer>(node.GetScene().GetAssets().LoadClip(address), RealTime);
    player.SetArtScale(1);
    player.SetLooping(true);
    return player;
}

/// Spreads 0, 1, 2, ... evenly over 0 to 1 in no visible order; each irrational `step` gives another spread.
float Scatter(int index, float step) {
    // The 1 keeps index 0 from giving 0. With a step of 0.618 the first values are 0.618, 0.236
    // and 0.854.
    return glm::fract(static_cast<float>(index + 1) * step);
}

} // namespace

Node& AddTwinkles(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("Twinkles", {.position = position});
    node.Add<UIAnimationStarter>(std::vector{&AddLoopingClip(node, "clips/ui/twinkles.json")},
                                 UIAnimationStarter::Delay{0.1f, 0.4f});
    return node;
}

Node& AddFairyLights(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("FairyLights", {.position = position});
    node.Add<AnimatorAnimationStarter>(std::vector{&AddLoopingClip(node, "clips/ui/fairy_lights.json")}, true);
    return node;
}

void ThrowConfetti(Node& parent, Vec2 from, float delay) {
    constexpr std::array Colors{Theme::Yellow, Theme::Blue, Theme::Red, Theme::Green, Rgb(0xc86bff), White};
    for (int i = 0; i < 60; ++i) {
        Node& scrap = parent.Create<Image>("Confetti", Centered(from, {20, 11}), Colors[i % Colors.size()]).GetNode();
        // Angles run from -15 to 195 degrees, so the scraps fly up or slightly below the
        // horizontal, 140 to 440 units far.
        const Vec2 peak = from + DirectionOf(210 * Scatter(i, 0.618f) - 15) * (140 + 300 * Scatter(i, 0.414f));
        const float fall = 1.5f + 1.3f * Scatter(i, 0.732f);
        const Motion flight = Sequence(
            MoveTo(scrap, peak, 0.45f, Ease::OutCubic),
            Together(MoveBy(scrap, {peak.x / 4, -620}, fall, Ease::InQuad), FadeTo(scrap, 0, fall, Ease::InCubic)));
        // Keeps the scrap unseen until `delay` has passed and the motion below scales it up.
        scrap.SetScale(0);
        scrap.Play(RealTime, Together(flight, ScaleTo(scrap, 1, 0.1f), RotateBy(scrap, i % 2 ? 900 : -700, 3))
                                 .Delayed(delay)
                                 .OnComplete([&scrap] { scrap.Destroy(); }));
    }
}

void StartRain(Node& parent) {
    for (int i = 0; i < 44; ++i) {
        // Drops start between x -380 and 620, off to the right, because each drifts 267 to the
        // left as it falls.
        const Placement start = Centered({-380 + 1000 * Scatter(i, 0.618f), 950}, {3, 64});
        Node& drop = parent.Create<Image>("Rain", start, Rgb(0xb4c2dd, 0.35f)).GetNode();
        drop.SetRotation(-8);
        // The slope, 267 in 1900, is that of 8 degrees, so a drop moves along its own tilted
        // streak. A change to one needs a change to the other.
        const Motion fall = MoveBy(drop, {-267, -1900}, 1.2f + 0.7f * Scatter(i, 0.414f), Ease::Linear);
        // Different delays and fall times keep the drops from falling as one row.
        drop.Play(RealTime, fall.Loop(Motion::Forever).Delayed(1.5f * Scatter(i, 0.732f)));
    }
}
