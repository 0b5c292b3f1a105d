#pragma once

#include "engine/scene/Node.h"
#include "game/battle/level/LevelTemplates.h"

class ArtWarmUp;
class CustomHealthBar;
class Label;
class ParticleEmitter;
class ResourcesService;

/// What is seen of a base: the building that units walk out of, its health, and its fall.
class BaseBuildingView : public Component {
public:
    /// The node must already stand on the road.
    BaseBuildingView(Node& node, ResourcesService& resources, const BaseTemplate& look, const BaseSettings& settings,
                     bool isEnemy);

    void WarmUp(ArtWarmUp& warmUp) const;
    /// Has all the pieces of a base of that look readied, for a level that is still to be built.
    static void WarmUpLook(ArtWarmUp& warmUp, ResourcesService& resources, const BaseTemplate& look, bool isEnemy);

    /// Fills the bar at once. It warns under `lowHealthValue`.
    void SetFullHealth(float health, float lowHealthValue);
    void UpdateHealth(float health, float startHealth);
    /// Fades the bar and its label in, on real time.
    void ShowHealthBar();

    /// Sinks the building behind its rubble, on game time.
    void Collapse(float seconds);
    /// The end of that, at once.
    void SetDestroyedView();

private:
    void BuildHealthBar(Vec2 position, bool isEnemy);
    void SetLabel(float health);
    void ShowRubble();

    float _sinkDepth;
    /// Cuts the sinking body off at the ground.
    Node* _aboveGround = nullptr;
    Node* _body = nullptr;
    Node* _rubble = nullptr;
    Node* _uiElements = nullptr;
    CustomHealthBar* _healthBar = nullptr;
    Label* _healthLabel = nullptr;
    std::vector<ParticleEmitter*> _dust;
};
