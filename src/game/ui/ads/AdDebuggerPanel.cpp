/*
 * Lays out a titled popup with one well per row, name on the left and value on the right, sized to
 * the number of rows.
 */
#include "game/ui/ads/AdDebuggerPanel.h"

#include "game/ui/kit/PopupFrame.h"

AdDebuggerPanel::AdDebuggerPanel(Node& node, std::string_view title, const std::vector<Row>& rows,
                                 std::function<void()> onClose)
    : Component(node) {
    constexpr float RowStep = 58;
    // Eight rows give 110 + 58 * 8 = 574. They start at 70 and end at 534, which leaves 40 below.
    const PopupFrame frame = AddPopupFrame(node, {620, 110 + RowStep * static_cast<float>(rows.size())});
    frame.title.SetText(title);
    _whileAlive += AddCloseButton(frame.panel).Clicked.Subscribe(std::move(onClose));

    float offset = 70;
    for (const auto& [name, value] : rows) {
        Node& row = AddWell(frame.panel, name, TopBand(RowStep - 8, offset, 30)).GetNode();
        AddLabel(row, "NameLabel", Fill(22, 0, 300, 0), Theme::OnCream(28, Anchor::Left)).SetText(name);
        AddLabel(row, "ValueLabel", Fill(260, 0, 22, 0), Theme::OnCream(28, Anchor::Right)).SetText(value);
        offset += RowStep;
    }
}
