#include "game/ui/kit/Decor.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/ui/kit/AnimatorAnimationStarter.h"
#include "game/ui/kit/UIAnimationStarter.h"

namespace {

ClipPlayer& AddLoopingClip(Node& node, std::string_view address) {
    auto& player = node.Add<ClipPlayer>(node.GetScene().GetAssets().LoadClip(address), RealTime);
    player.SetArtScale(1);
    player.SetLooping(true);
    return player;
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
