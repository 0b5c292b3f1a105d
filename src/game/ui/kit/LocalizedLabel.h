#pragma once

#include "engine/widgets/Label.h"

/// Keeps a label showing a key's text in the current language.
class LocalizedLabel : public Component {
public:
    LocalizedLabel(Node& node, Label& label, std::string localizationKey);

private:
    void Localize();

    Label& _label;
    std::string _localizationKey;
};
