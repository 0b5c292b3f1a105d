#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The food gauge: how much there is, and how far along the next unit of it is.
class ResourceGainButton : public Component {
public:
    explicit ResourceGainButton(Node& node);

    /// `progressValue` runs from 0 to 1.
    void UpdateValues(float progressValue, int countValue);

private:
    Image* _fillImage = nullptr;
    Label* _countLabel = nullptr;
    Node* _icon = nullptr;
    int _count = 0;
};
