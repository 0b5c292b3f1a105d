/*
 * Builds the popup from a single text key, with the icon centred on a halo above the message and
 * the two buttons side by side at the bottom.
 */
#include "game/ui/confirmations/ConfirmationScreen.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"

void ConfirmationScreen::BuildLayout(const Question& question) {
    Node& panel = AddPopupFrame(GetNode(), {670, 620}, question.key + ".title").panel;
    panel.Add<PopIn>();
    AddHalo(panel, At(Anchor::Top, {0, -166}, {190, 190})).SetColor(Theme::Sand);
    AddIcon(panel, question.icon, At(Anchor::Top, {0, -166}, {140, 140}));
    AddLabel(panel, "MessageLabel", TopBand(180, 272, 44), Theme::OnCream(32), question.key + ".body");

    // Centred 153 to either side, the buttons leave 20 between them and 39 to each edge of the 670
    // panel.
    constexpr Vec2 Size{286, 104};
    _cancelButton =
        &AddTextButton(panel, "CancelButton", At(Anchor::Bottom, {-153, 98}, Size), ButtonColor::Blue, "popup.cancel");
    _confirmButton = &AddTextButton(panel, question.confirmButtonName, At(Anchor::Bottom, {153, 98}, Size),
                                    question.confirmColor, question.key + ".confirm");
}
