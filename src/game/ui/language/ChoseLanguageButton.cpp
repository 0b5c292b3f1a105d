/*
 * Shows one language's own name, with a checkmark and a colour that tell whether it is chosen; the
 * owner decides that.
 */
#include "game/ui/language/ChoseLanguageButton.h"

#include <array>

namespace {

/// By `LanguageType`.
constexpr std::array OwnNames{"English", "Русский", "Español", "Français", "Português", "Deutsch"};

} // namespace

ChoseLanguageButton::ChoseLanguageButton(Node& node, LanguageType language)
    : ThemedButton(node, ButtonColor::Blue), _languageType(language),
      _checkmark(AddIcon(Top(), "check", At(Anchor::Right, {-40, 0}, {58, 58}))) {
    _checkmark.GetNode().SetName("Checkmark");
    // The enum's value is the index, so the names must keep its order; `at` throws for a value
    // beyond the last name.
    AddLabel(Top(), "Label", Fill(70, 0, 70, 0), Theme::Outlined(38)).SetText(OwnNames.at(static_cast<int>(language)));
}

void ChoseLanguageButton::SetChosen(bool isChosen) {
    _checkmark.SetActive(isChosen);
    SetColor(isChosen ? ButtonColor::Yellow : ButtonColor::Blue);
}
