#pragma once

class HintService {
public:
    void Init() {}
    void Dispose() {}
    void CheatHideActiveHint() {}
    void Reset() {}
};
