#include "game/ui/View.h"

#include "engine/base/Enum.h"
#include "game/core/SaveLoadService.h"
#include "game/core/SharedData.h"
#include "game/guidance/tutorial/TutorialTarget.h"
#include "game/signals/EffectSignals.h"

SaveData& View::Save() const {
    return _services.sharedData.SaveData;
}

void View::WriteSave() const {
    _services.saveLoadService.SaveData();
}

LanguageType View::Language() const {
    return ParseEnum<LanguageType>(_services.localization.Language()).value_or(LanguageType::English);
}

void View::PlaySound(SoundType sound) const {
    Fire(PlaySoundSignal{sound});
}

void View::AddTutorialTarget(const std::string& tutorialId, Button& button) const {
    button.GetNode().Add<TutorialTarget>(_services.tutorialService, tutorialId, button);
}
