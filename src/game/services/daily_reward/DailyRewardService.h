#pragma once

class DailyRewardService {
public:
    bool IsFeatureAvailable() const { return false; }
    bool CanClaim() const { return false; }
};
