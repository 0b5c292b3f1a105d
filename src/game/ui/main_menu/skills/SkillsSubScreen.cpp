/*
 * Fills the skills page with a card for each skill in the content, and keeps the cards in step
 * with the save. ReadyAhead can run before the page is opened or through Init; the first run that
 * finds no cards builds them, and later runs only redraw. While the page is enabled, the skill,
 * language and currency signals redraw all the cards. A choice made on a card comes back through
 * its event, and is saved before anything is redrawn.
 */
#include "game/ui/main_menu/skills/SkillsSubScreen.h"

#include "game/content/Content.h"
#include "game/core/SaveData.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/SkillSignals.h"
#include "game/ui/main_menu/skills/EquippedSkillContainer.h"
#include "game/ui/main_menu/skills/SkillContainer.h"

SkillsSubScreen::SkillsSubScreen(Node& node, const GameServices& services) : MainMenuSubScreenBase(node, services) {
    BuildLayout();
}

void SkillsSubScreen::Init() {
    // Reads the flag and clears it in one step, so the save is written and the alerts are
    // refreshed only on the first opening after it was set.
    if (std::exchange(Save().openedNewSkillAlertImageShouldBeShown, false)) {
        WriteSave();
        Fire<UpdateAlertImagesSignal>();
    }
    ReadyAhead();
}

void SkillsSubScreen::ReadyAhead() {
    _equippedSkillContainer->Init(_services.content.skills.Find(Save().equippedSkillId));
    if (_skillContainers.empty())
        BuildSkillContainers();
    UpdateSkillContainers();
}

void SkillsSubScreen::OnEnable() {
    Listen<UpdateSkillsScreenSignal>(this, &SkillsSubScreen::UpdateSkillContainers);
    Listen<LocalizationChangedSignal>(this, &SkillsSubScreen::UpdateSkillContainers);
    // What one card spends can put another out of reach.
    Listen<UpdateCurrencySignal>(this, &SkillsSubScreen::UpdateSkillContainers);
}

void SkillsSubScreen::BuildSkillContainers() {
    for (const Skill& skill : _services.content.skills.skills) {
        auto& card = _skillsContainersParent->Create<SkillContainer>(fmt::format("SkillContainer{}", skill.id), {},
                                                                     _services, skill);
        _whileAlive += card.OnSkillSelected.Subscribe(this, &SkillsSubScreen::OnChoseSkillClicked);
        _skillContainers.push_back(&card);
    }
}

void SkillsSubScreen::UpdateSkillContainers() {
    for (SkillContainer* card : _skillContainers)
        card->UpdateView();
}

// The id goes into the save first because the cards redraw from the save; redrawn earlier, they
// would still mark the previous skill. The signals come last, so their listeners find the new
// choice already stored.
void SkillsSubScreen::OnChoseSkillClicked(const Skill& chosenSkill) {
    PlaySound(SoundType::SkillEquip);
    Save().equippedSkillId = chosenSkill.id;
    WriteSave();
    _equippedSkillContainer->Init(&chosenSkill);
    UpdateSkillContainers();
    Fire(SetSkillSignal{chosenSkill});
    Fire<UpdateAlertImagesSignal>();
}
