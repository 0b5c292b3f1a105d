/*
 * Plays a set of clips from their start at each enabling, either at once or after a random wait
 * that is drawn anew each time.
 */
#include "game/ui/kit/UIAnimationStarter.h"

#include "engine/scene/Runtime.h"

UIAnimationStarter::UIAnimationStarter(Node& node, std::vector<ClipPlayer*> animations, std::optional<Delay> delay)
    : Component(node), _animations(std::move(animations)), _delay(delay) {}

void UIAnimationStarter::OnEnable() {
    if (_delay)
        _tasks.Start(PlayAnimationWithDelay());
    else
        PlayAnimations();
}

Task UIAnimationStarter::PlayAnimationWithDelay() {
    co_await GameSeconds(GetRuntime().random.Range(_delay->shortest, _delay->longest));
    PlayAnimations();
}

void UIAnimationStarter::PlayAnimations() {
    // The clips are borrowed, so they must still exist when a delayed start gets here.
    for (ClipPlayer* animation : _animations)
        animation->Play(0);
}
