/*
 * Fills the popup for an unlocked item and, for an item with id 0, starts the guidance of its
 * kind. The constructor registers the show button under an id, by which IntroduceCards later finds
 * the node to put its hint on. SetData keeps the kind and the id, and the show button's handler
 * reads them to choose the page and the follow-up.
 */
#include "game/ui/item_unlock/ItemUnlockScreen.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/content/HintIds.h"
#include "game/core/ResourcesService.h"
#include "game/core/SharedData.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/guidance/tutorial/TutorialTarget.h"
#include "game/signals/HintSignals.h"
#include "game/signals/RefreshSignals.h"
#include "game/signals/ScreenSignals.h"

namespace {

constexpr const char* ShowButtonTargetId = "TapOnShowButton";
constexpr int FirstItemId = 0;
/// The popup has faded in by then.
constexpr float LessonDelay = 0.5f;

} // namespace

ItemUnlockScreen::ItemUnlockScreen(Node& node, const GameServices& services, ScreenType type)
    : ScreenBase(node, services, type) {
    BuildLayout();
    OnClick(*_showButton, this, &ItemUnlockScreen::OnShowButtonClicked);
    OnClick(*_cancelButton, this, &ItemUnlockScreen::OnCancelButtonClicked);
    AddTutorialTarget(ShowButtonTargetId, *_showButton);
}

void ItemUnlockScreen::Show(bool instant) {
    PlaySound(SoundType::SFX_Destribution);
    ScreenBase::Show(instant);
}

void ItemUnlockScreen::SetData(const std::string& iconLink, std::string_view title, std::string_view description,
                               bool isSkill, int itemId) {
    // The routine takes the string by value, so it keeps its own copy however long the caller's
    // lives.
    _tasks.Start(LoadItemIcon(iconLink));
    _kindLabel->SetText(Localize(isSkill ? "item_unlock.new_skill" : "item_unlock.new_card"));
    _titleLabel->SetText(title);
    _descriptionLabel->SetText(description);
    _isSkill = isSkill;
    _itemId = itemId;

    // Ids count within a kind, so a skill and a card can both have id 0 and each gets its own
    // introduction.
    if (itemId != FirstItemId)
        return;
    if (isSkill)
        IntroduceSkills();
    else
        IntroduceCards();
}

// A routine, so that an icon that fails to load is logged and the announcement goes on.
Task ItemUnlockScreen::LoadItemIcon(std::string iconReference) {
    const Picture icon = _services.resourcesService.LoadSprite(iconReference, true);
    _itemImage->SetPicture(icon);
    _fakeItemImage->SetPicture(icon);
    co_return;
}

void ItemUnlockScreen::IntroduceSkills() {
    _services.tutorialService.CheckTutorial(LessonDelay);
    // The tutorial check above runs in either case; the save and the signal are needed only when
    // the button is newly opened.
    if (_services.sharedData.IsBottomSubButtonOpened(MainMenuSubScreenType::Skills))
        return;
    _services.sharedData.OpenBottomSubButtonWithType(MainMenuSubScreenType::Skills);
    WriteSave();
    Fire<UpdateBottomButtonsOpenStatusSignal>();
}

void ItemUnlockScreen::IntroduceCards() {
    // Without a registered target there is no node to point at, and no hint is asked for.
    if (const TutorialTarget* target = _services.tutorialService.GetTutorialTargetObject(ShowButtonTargetId))
        Fire(ShowHintSignal{HintIds::FirstCardShowButton, target->GetNode()});
}

void ItemUnlockScreen::OnShowButtonClicked() {
    Close();
    // Skills leave here, so a skill with id 0 never reaches the card steps below, which take down
    // the card hint and set `shouldOpenShop`.
    if (_isSkill) {
        Fire<OpenSkillScreenSignal>();
        return;
    }
    if (_itemId == FirstItemId) {
        Fire(HideHintSignal{HintIds::FirstCardShowButton});
        Save().shouldOpenShop = true;
        WriteSave();
    }
    Fire<OpenCardsScreenSignal>();
}

void ItemUnlockScreen::OnCancelButtonClicked() {
    Close();
}
