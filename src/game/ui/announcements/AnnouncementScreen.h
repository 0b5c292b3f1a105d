#pragma once

#include "game/ui/ScreenBase.h"

/// Base of the popups that tell a piece of the story: a picture of the current timeline, a headline, a few lines and
/// one button.
class AnnouncementScreen : public ScreenBase {
public:
    void Show(bool instant) override;

protected:
    /// A celebration has rays behind it and stars about its picture.
    enum class Mood { Calm, Celebration };

    struct Story {
        std::string title;
        std::string headline;
        std::string message;
    };

    AnnouncementScreen(Node& node, const GameServices& services, ScreenType type, Mood mood, std::string buttonKey);

    /// In the current language.
    virtual Story TellStory() const = 0;
    virtual void OnNextClicked() = 0;

    /// Of the current timeline, from 1.
    int TimeLineNumber() const;

private:
    void BuildLayout(Mood mood, std::string buttonKey);

    void OnEnable() override;
    void UpdateLabels();

    Label* _titleLabel = nullptr;
    Image* _timeLineImage = nullptr;
    Label* _headlineLabel = nullptr;
    Label* _messageLabel = nullptr;
    Button* _nextButton = nullptr;
};
