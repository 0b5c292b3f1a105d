#pragma once

class TutorialService {
public:
    void Init() {}
    void Dispose() {}
    void CheckTutorial(float /*delay*/) {}
    void SetBlockTutorialStatus(bool /*isBlocked*/) {}
    void Reset() {}
};
