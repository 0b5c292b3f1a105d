#pragma once

class Node;
class ResourcesService;
class Scene;
class SharedData;
class SignalBus;

struct VFXAnchors {
    Node* flyingParent;
    Node* menuCoins;
    Node* menuCrystals;
    Node* battleCoins;
};

class VFXService {
public:
    VFXService(Scene&, SignalBus&, SharedData&, ResourcesService&) {}

    void Init(const VFXAnchors&) {}
    void Dispose() {}
    void OnLevelUnload() {}
    void ShowMenuCoinsVFX(int) {}
    void ShowMenuCrystalVFX(int) {}
};
