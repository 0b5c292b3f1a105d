#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class RecordVisitor;

enum class TutorialType { UpgradeMeatProduction, BuyCharacter, Evolution, SkillPurchase, SkillUse, TapPlay };

/// Saves know the lessons by their places in this order, so the catalogue must keep to it.
inline constexpr std::array LessonOrder{TutorialType::TapPlay,       TutorialType::UpgradeMeatProduction,
                                        TutorialType::BuyCharacter,  TutorialType::Evolution,
                                        TutorialType::SkillPurchase, TutorialType::SkillUse};

/// The `SaveData::tutorialStep` at which the lesson is the next one.
constexpr int StepOf(TutorialType lesson) {
    return static_cast<int>(std::ranges::find(LessonOrder, lesson) - LessonOrder.begin());
}

/// What the lessons have the player buy: a skill by its id, and a unit by its position in the stage.
inline constexpr int TaughtSkillId = 0;
inline constexpr int TaughtCharacterOrder = 1;

/// Whether a lesson starts out of battle or in one.
enum class TutorialStartType { OnExitToMainMenu, OnGameStart };

enum class TutorialHintType { Frame, Bubble };

struct TutorialStep {
    /// The id of the target to point at.
    std::string stepId;
    TutorialHintType hintType = TutorialHintType::Frame;
    std::string bubbleMessageKey;

    void Fields(RecordVisitor& field);
};

/// One lesson.
struct TutorialData {
    std::string tutorialName;
    TutorialType tutorialType = TutorialType::UpgradeMeatProduction;
    TutorialStartType startType = TutorialStartType::OnExitToMainMenu;
    std::vector<TutorialStep> tutorialSteps;
    /// Seconds of game time before the first step.
    float startDelay = 0;

    void Fields(RecordVisitor& field);
};

/// The lessons in the order they are taught. `SaveData::tutorialStep` is the position of the next one.
struct TutorialDataSO {
    std::vector<TutorialData> tutorialDatas;

    void Fields(RecordVisitor& field);
};
