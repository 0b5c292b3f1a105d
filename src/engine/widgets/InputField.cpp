/*
 * Keeps one line of text in a label, with a selection box over the text's extent and a caret after
 * it. A tap starts the edit, and typing and erasing go through SetText, which drops the selection
 * and moves the caret. Ending the edit or disabling the field hides both.
 */
#include "engine/widgets/InputField.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float SideMargin = 14;
constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 0.5f;
constexpr float SelectionAlpha = 0.3f;

TextStyle OnOneLine(TextStyle style) {
    style.wrap = false;
    return style;
}

bool ContinuesCharacter(char byte) {
    // In UTF-8, the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

} // namespace

InputField::InputField(Node& node, const TextStyle& style)
    : TouchTarget(node), _selection(node.AddInactiveChild("Selection", {})),
      _label(node.Create<Label>("Text", Fill(SideMargin, 0, SideMargin, 0), "", OnOneLine(style))),
      _caret(_label.GetNode().AddInactiveChild("Caret", Centered({0, 0}, {CaretWidth, style.size}))) {
    _selection.Add<Image>(WithAlpha(style.color, SelectionAlpha));
    _caret.Add<Image>(style.color);
}

const std::string& InputField::Text() const {
    return _label.Text();
}

void InputField::SetText(std::string_view text) {
    _label.SetText(text);
    _selection.SetActive(false);
    if (_editing)
        PlaceCaret();
}

void InputField::OnDisable() {
    _editing = false;
    _selection.SetActive(false);
    _caret.SetActive(false);
}

void InputField::OnRelease(bool tapped) {
    if (!tapped || !IsEnabled())
        return;
    // A second tap keeps the text, to add to it.
    _selection.SetActive(!std::exchange(_editing, true));
    _selection.SetPosition(_label.TextRect().Center());
    _selection.SetSize(_label.TextRect().Size());
    PlaceCaret();
}

void InputField::Type(std::string_view text) {
    // This has to be a copy: Text() refers to the label's own string, which SetText changes.
    const std::string before = Text();
    SetText((_selection.IsActive() ? "" : before) + std::string(text));
    // Whether the text fits is known only once the label holds it, so an entry that is too long is
    // taken back afterwards and raises nothing.
    if (_label.TextFits())
        Changed(Text());
    else
        SetText(before);
}

void InputField::EraseLast() {
    if (Text().empty())
        return;
    // Steps back to the first byte of the last character. "ab" and a two-byte character make 4
    // bytes: length goes from 3 to 2, and "ab" remains.
    std::size_t length = _selection.IsActive() ? 0 : Text().size() - 1;
    while (length > 0 && ContinuesCharacter(Text()[length]))
        --length;
    SetText(Text().substr(0, length));
    Changed(Text());
}

void InputField::EndEdit() {
    _editing = false;
    // The blinking has to end too, or it would show the caret again.
    _tasksWhileEnabled.Cancel();
    _selection.SetActive(false);
    _caret.SetActive(false);
    EditEnded(Text());
}

void InputField::PlaceCaret() {
    _caret.SetPosition(_label.TextRect().At(Anchor::Right) + Vec2{CaretWidth, 0});
    // The blink starts over with the caret shown, so it does not vanish in the middle of typing.
    _tasksWhileEnabled.Restart(Blink());
}

Task InputField::Blink() {
    for (bool shown = true;; shown = !shown) {
        _caret.SetActive(shown);
        co_await RealSeconds(BlinkSeconds);
    }
}
