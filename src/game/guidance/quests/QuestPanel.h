#pragma once

#include "engine/base/Event.h"

class Node;
struct QuestData;

/// Where the active quest is shown.
class QuestPanel {
public:
    /// A tap on the panel while its quest is complete.
    Event<> TakeRewardClicked;

    virtual void Init(const QuestData& quest, int questCountInStage, int progress) = 0;
    virtual void UpdateProgress(int newProgress) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// What a hint points at.
    virtual Node& HintObject() const = 0;

protected:
    ~QuestPanel() = default;
};
