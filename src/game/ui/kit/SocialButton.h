#pragma once

#include "game/ui/View.h"

/// Makes a button open a link in the browser.
class SocialButton : public View {
public:
    SocialButton(Node& node, const GameServices& services, Button& button, std::string url);
};
