/*
 * Passes the views' common requests on to the shared services. `Save` gives the live object
 * itself, so changes count at once, while `WriteSave` is the separate step that hands them to the
 * save service.
 */
#include "game/ui/View.h"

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
    return LanguageOf(_services.localization);
}

void View::PlaySound(SoundType sound) const {
    Fire(PlaySoundSignal{sound});
}

void View::AddTutorialTarget(const std::string& tutorialId, Button& button) const {
    button.GetNode().Add<TutorialTarget>(_services.tutorialService, tutorialId, button);
}
