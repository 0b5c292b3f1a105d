#pragma once

#include "game/content/TutorialDataSO.h"

class SaveLoadService;
class SharedData;
class SignalBus;
class TutorialScreens;
struct Content;

/// When each lesson is due, and what it opens and gives so that the player can follow it.
class LessonRules {
public:
    enum class Verdict { Wait, Skip, Start };

    LessonRules(const Content& content, SharedData& sharedData, SaveLoadService& saveLoadService, SignalBus& signalBus);

    /// Whether the player is in battle, or out of it, as the lesson needs.
    bool FitsGameState(const TutorialData& lesson) const;
    Verdict Judge(const TutorialData& lesson, const TutorialScreens& screens) const;
    /// Makes up the crystals that the first skill costs, for the lesson on buying it.
    void GiveWhatIsMissing(const TutorialData& lesson);
    void CheckBottomButtonsUnlock(const TutorialData& lesson);

private:
    Verdict JudgeBuyCharacter() const;
    Verdict JudgeSkillPurchase(const TutorialScreens& screens) const;

    const Content& _content;
    SharedData& _sharedData;
    SaveLoadService& _saveLoadService;
    SignalBus& _signalBus;
};
