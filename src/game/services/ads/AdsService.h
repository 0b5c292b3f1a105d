#pragma once

class AdsService {
public:
    void Init() {}
    void Dispose() {}
};
