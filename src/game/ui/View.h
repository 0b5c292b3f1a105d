#pragma once

#include "engine/assets/Localization.h"
#include "engine/base/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/content/LanguageType.h"
#include "game/content/SoundType.h"
#include "game/ui/GameServices.h"

class Image;
class Label;
class PriceButton;
class ThemedButton;
struct SaveData;

/// Base of the interface's components that talk to the game.
class View : public Component {
public:
    View(Node& node, const GameServices& services) : Component(node), _services(services) {}

protected:
    /// The live save. A reset replaces it, so keep no pointer into it.
    SaveData& Save() const;
    void WriteSave() const;
    void PlaySound(SoundType sound) const;

    template <class Signal>
    void Fire(const Signal& signal = {}) const {
        _services.signalBus.Fire(signal);
    }

    /// Handles a signal until the component is disabled; call it from `OnEnable`.
    template <class Signal, class... Handler>
    void Listen(Handler... handler) {
        _whileEnabled += _services.signalBus.Subscribe<Signal>(handler...);
    }

    /// Handles a button of the view's own for good; call it from the constructor. That puts it ahead of the listener
    /// of any lesson.
    template <class... Handler>
    void OnClick(Button& button, Handler... handler) {
        _whileAlive += button.Clicked.Subscribe(handler...);
    }

    /// Lets lessons point at the button, by a `stepId` of `data/tutorial.json`.
    void AddTutorialTarget(const std::string& tutorialId, Button& button) const;

    /// The one that the texts are in now.
    LanguageType Language() const;

    template <class... Args>
    std::string Localize(std::string_view key, const Args&... args) const {
        return _services.localization.Localize(key, args...);
    }

    const GameServices& _services;
};
