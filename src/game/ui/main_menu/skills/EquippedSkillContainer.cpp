/*
 * Fills the slot for the chosen skill by switching between two ready-made contents. `Init` keeps
 * the skill's pointer for later language changes, so the skill must outlive its display; disabling
 * the view clears it.
 */
#include "game/ui/main_menu/skills/EquippedSkillContainer.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/content/SkillsDataSO.h"
#include "game/core/ResourcesService.h"
#include "game/signals/RefreshSignals.h"

EquippedSkillContainer::EquippedSkillContainer(Node& node, const GameServices& services) : View(node, services) {
    BuildLayout();
}

void EquippedSkillContainer::Init(const Skill* skill) {
    _skill = skill;
    _equippedSkillContainer->SetActive(skill != nullptr);
    _unequippedSkillContainer->SetActive(skill == nullptr);
    if (skill)
        _chosenSkillImage->SetPicture(_services.resourcesService.LoadSprite(skill->uiSpriteLink, true));
    UpdateTexts();
}

void EquippedSkillContainer::OnEnable() {
    Listen<LocalizationChangedSignal>(this, &EquippedSkillContainer::UpdateTexts);
}

void EquippedSkillContainer::UpdateTexts() {
    // A language change can come while the slot is empty; the empty content's texts are not
    // handled here.
    if (!_skill)
        return;
    _chosenSkillNameLabel->SetText(Localize(_skill->localizationKey));
    _chosenSkillDescriptionLabel->SetText(Localize(_skill->descriptionLocalizationKey));
}
