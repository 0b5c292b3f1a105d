#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/tweens/Tweener.h"
#include "game/battle/level/BattleServices.h"
#include "game/battle/level/LevelTemplates.h"

class ArtWarmUp;

/// The scenery, and the clouds that drift over it on game time and make way for a skill.
class LevelBackground : public Component {
public:
    LevelBackground(Node& node, const BattleServices& services, const BackgroundTemplate& look,
                    const CloudSettings& settings);

    void WarmUp(ArtWarmUp& warmUp) const;
    /// Has the rough draft of a scenery of that look readied, for a level that is still to be built, so that its
    /// first frame need not draw one. The scenery itself is made on the workers once it is shown, at its size then.
    static void WarmUpLook(ArtWarmUp& warmUp, ResourcesService& resources, const BackgroundTemplate& look);

private:
    struct Cloud {
        Sprite* sprite = nullptr;
        Tween crossing;
        /// Away from the sky, or back to `xBeforeSkill`.
        Tween sweep;
        float xBeforeSkill = 0;
    };

    void MoveCloud(Cloud& cloud, float startX);
    void HideClouds();
    void ShowClouds();
    float EdgeX(bool right) const { return _settings.scaleEchelon.x * (right ? 0.5f : -0.5f); }

    CloudSettings _settings;
    std::vector<Picture> _cloudsSprite;
    std::vector<Cloud> _clouds;
    /// The wind blows from right to left.
    bool _left = false;
    bool _isHideClouds = false;
};
