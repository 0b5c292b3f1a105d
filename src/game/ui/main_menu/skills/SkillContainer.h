#pragma once

#include "game/content/SkillsDataSO.h"
#include "game/ui/View.h"

struct SkillsData;

/// A skill's card: locked, for sale, ready, or blocked after a use until coins, ads or time free it.
class SkillContainer : public View {
public:
    static constexpr Vec2 Size{218, 284};

    SkillContainer(Node& node, const GameServices& services, const Skill& skill);

    Event<const Skill&> OnSkillSelected;

    /// Redraws the card from the save, and lifts a block that has been served.
    void UpdateView();

private:
    enum class Back { Locked, NotPurchased, CanChose, Blocked, BlockedByTime };

    void BuildLayout();
    void SetBack(Back back);
    void OnDisable() override { _countdown.Cancel(); }

    SkillsData& Record() const;
    std::int64_t SecondsLeft(const BlockedSkillData& block) const;
    bool IsServed(const BlockedSkillData& block) const;
    void LiftBlock();

    void ShowLocked();
    void ShowForSale();
    void ShowBlocked(const BlockedSkillData& block);
    Task TimeBlockedTimer(std::int64_t remainingSeconds);
    void UpdateEstimateTime(std::int64_t estimateTime);

    void OnPurchaseButtonClicked();
    void OnUnblockButtonClicked();
    void UnblockBlockedSkill();
    void Celebrate();

    Image* _skillBackImage = nullptr;
    Image* _skillIconImage = nullptr;
    Node* _blockedMark = nullptr;
    Node* _lockedContainer = nullptr;
    Node* _timerContainer = nullptr;
    PriceButton* _purchaseButton = nullptr;
    Button* _choseButton = nullptr;
    /// The mark of the equipped skill.
    Node* _choseUnchosedInsideContainer = nullptr;
    Image* _frontTimerBlockedImage = nullptr;
    Label* _timerLabel = nullptr;
    PriceButton* _unblockButton = nullptr;
    Label* _lockStageLabel = nullptr;

    const Skill& _skill;
    /// Of type `None` unless the card shows a block.
    BlockedSkillData _blockedSkillData;
    TaskScope _countdown;
};
