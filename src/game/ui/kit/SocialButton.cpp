/*
 * Hands its link to the device on a click, from a string the handler owns.
 */
#include "game/ui/kit/SocialButton.h"

#include "engine/platform/Device.h"

SocialButton::SocialButton(Node& node, const GameServices& services, Button& button, std::string url)
    : View(node, services) {
    OnClick(button, [this, url = std::move(url)] { _services.device.OpenLink(url); });
}
