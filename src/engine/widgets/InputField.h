#pragma once

#include "engine/base/Event.h"
#include "engine/graphics/text/TextStyle.h"
#include "engine/widgets/TouchTarget.h"

#include <string>
#include <string_view>

class Label;

/// One line of text that the player edits at its end. A tap begins the edit with all of the text selected, so that
/// typing replaces it; Enter or a touch elsewhere ends the edit.
/// It takes no more than fits. It draws the text and the caret: add the background to the same node.
class InputField : public TouchTarget {
public:
    InputField(Node& node, const TextStyle& style);

    /// After every change by the player.
    Event<std::string> Changed;
    /// Not raised when the edit ends because the field is hidden.
    Event<std::string> EditEnded;

    const std::string& Text() const;
    /// Raises nothing.
    void SetText(std::string_view text);
    bool IsEditing() const { return _editing; }
    bool IsControl() const override { return true; }

protected:
    void OnDisable() override;

private:
    friend class TouchRouter;

    void OnRelease(bool tapped) override;

    void Type(std::string_view text);
    void EraseLast();
    void EndEdit();
    void PlaceCaret();
    Task Blink();

    Node& _selection;
    Label& _label;
    Node& _caret;
    bool _editing = false;
};
