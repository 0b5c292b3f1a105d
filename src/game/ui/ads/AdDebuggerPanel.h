#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

/// A developer's popup that lists the state of an ad provider. Its texts are not translated.
class AdDebuggerPanel : public Component {
public:
    struct Row {
        std::string name;
        std::string value;
    };

    AdDebuggerPanel(Node& node, std::string_view title, const std::vector<Row>& rows, std::function<void()> onClose);
};
