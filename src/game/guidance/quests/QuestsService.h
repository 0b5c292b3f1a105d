#pragma once

class QuestsService {
public:
    void Init() {}
    void Dispose() {}
    void CheckQuests() {}
    void SwitchTimeline() {}
    void DisposeActiveQuest() {}
    void HidePanel() {}
};
