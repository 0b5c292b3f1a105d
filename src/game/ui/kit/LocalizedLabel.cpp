/*
 * Looks the key up at construction and again whenever the localization reports a change, so the
 * label has its text from the start.
 */
#include "game/ui/kit/LocalizedLabel.h"

#include "engine/assets/Localization.h"
#include "engine/scene/Scene.h"

LocalizedLabel::LocalizedLabel(Node& node, Label& label, std::string localizationKey)
    : Component(node), _label(label), _localizationKey(std::move(localizationKey)) {
    Localize();
    _whileAlive += GetScene().GetLocalization().Changed.Subscribe(this, &LocalizedLabel::Localize);
}

void LocalizedLabel::Localize() {
    _label.SetText(GetScene().GetLocalization().Localize(_localizationKey));
}
