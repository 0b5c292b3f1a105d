#pragma once

#include "game/ui/ScreenBase.h"

class ItemUnlockScreen : public ScreenBase {
public:
    using ScreenBase::ScreenBase;

    void SetData(const std::string& /*iconLink*/, std::string_view /*title*/, std::string_view /*description*/,
                 bool isSkill, int itemId) {
        _isSkill = isSkill;
        _itemId = itemId;
    }
    bool IsSkill() const { return _isSkill; }
    int ItemId() const { return _itemId; }

private:
    bool _isSkill = false;
    int _itemId = -1;
};
