/*
 * Builds the language popup: a panel with a close button and a column that holds one button for
 * each value of the language enum.
 */
#include "engine/base/Enum.h"
#include "engine/widgets/Layouts.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/language/ChoseLanguageButton.h"
#include "game/ui/language/ChoseLanguageScreen.h"

void ChoseLanguageScreen::BuildLayout() {
    Node& panel = AddPopupFrame(GetNode(), {600, 780}, "settings.language").panel;
    panel.Add<PopIn>();
    _closeButton = &AddCloseButton(panel);

    // Six buttons take 6 * 96 + 5 * 14 = 646 units of height, and the insets leave 780 - 70 - 44 =
    // 666.
    Node& list = panel.Create<ColumnLayout>("Languages", Fill(0, 70, 0, 44), 14).GetNode();
    for (const LanguageType language : EnumValues<LanguageType>())
        _languageButtons.push_back(&list.Create<ChoseLanguageButton>(fmt::format("{}Button", ToString(language)),
                                                                     Centered({0, 0}, {500, 96}), language));
}
