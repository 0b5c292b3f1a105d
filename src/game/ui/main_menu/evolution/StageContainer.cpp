#include "game/ui/main_menu/evolution/StageContainer.h"

#include "game/content/LevelTimeLinesDataSO.h"
#include "game/core/ResourcesService.h"
#include "game/ui/kit/Kit.h"

StageContainer::StageContainer(Node& node, const GameServices& services)
    : View(node, services), _stageImage(AddFramedPicture(node, "StageImage", Fill(0, 0, 0, 72))),
      _stageNameLabel(AddLabel(node, "StageNameLabel", BottomBand(70), Theme::OnCream(32))) {}

void StageContainer::Init(const LevelStage& stage) {
    _stageImage.SetPicture(_services.resourcesService.LoadSprite(stage.stageUiSpriteLink, true));
    _stageNameLocalizationKey = stage.localizationKey;
    UpdateLocalization();
}

void StageContainer::UpdateLocalization() {
    if (!_stageNameLocalizationKey.empty())
        _stageNameLabel.SetText(Localize(_stageNameLocalizationKey));
}
