/*
 * Shows one stage as a framed picture with its name, and plays the greeting for a new one. `Init`
 * keeps the name's key and not its text, so that `UpdateLocalization` can redraw the name in
 * another language without the stage.
 */
#include "game/ui/main_menu/evolution/StageContainer.h"

#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/ResourcesService.h"
#include "game/ui/kit/Decor.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/Punch.h"

StageContainer::StageContainer(Node& node, const GameServices& services)
    : View(node, services), _stageImage(AddFramedPicture(node, "StageImage", Fill(0, 0, 0, 60))),
      _stageNameLabel(AddLabel(node, "StageNameLabel", BottomBand(56, 4), Theme::Outlined(32, Theme::Gold))) {}

void StageContainer::Init(const LevelStage& stage, const LevelStage* coming) {
    ResourcesService& resources = _services.resourcesService;
    _stageImage.SetPicture(resources.LoadSprite(stage.stageUiSpriteLink, true));
    // Also called when nothing is coming, with an empty picture, so that the one passed by an
    // earlier `Init` is replaced.
    _stageImage.SetComingPicture(coming ? resources.LoadSprite(coming->stageUiSpriteLink, true) : Picture{});
    _stageNameLocalizationKey = stage.localizationKey;
    UpdateLocalization();
}

void StageContainer::Celebrate() {
    Node& picture = _stageImage.GetNode();
    Node& flash = picture.Create<Image>("Flash", Fill(), White).GetNode();
    // The flash destroys its own node when the fade ends, so nobody has to keep track of it.
    flash.Play(RealTime, FadeTo(flash, 0, 0.6f).OnComplete([&flash] { flash.Destroy(); }));
    Punch(GetNode(), 1.2f);
    ThrowConfetti(GetNode(), {0, 0});
}

void StageContainer::UpdateLocalization() {
    if (!_stageNameLocalizationKey.empty())
        _stageNameLabel.SetText(Localize(_stageNameLocalizationKey));
}
