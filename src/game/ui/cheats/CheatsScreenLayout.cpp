/*
 * Lays the panel out with `Grid` and stores the controls for the constructor to hook. The order of
 * the calls is the layout: each control takes the next free cell, so moving a line moves its
 * control and those after it. Texts are written out here and are not localization keys.
 */
#include "engine/widgets/InputField.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/content/Content.h"
#include "game/ui/cheats/CheatsScreen.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/SettingsToggle.h"

namespace {

// The rows must fit this height by hand, as `Grid` does not check it. With one row of skills the
// last row ends at 884, with two at 960; a third would end at 1036, below the panel's edge.
constexpr Vec2 PanelSize{730, 980};
constexpr float Margin = 18;
constexpr float Gap = 6;
constexpr float RowHeight = 70;
constexpr float HeadingHeight = 32;
constexpr int SkillsPerRow = 5;

/// Fills a panel from the top down with rows, and each row from the left with cells of equal width.
class Grid {
public:
    explicit Grid(Node& panel) : _panel(panel) {}

    // Moves below the current row even if it still has free cells, which then stay empty. The
    // first row starts at 6 + 0 + 6 = 12 from the top.
    void Row(int columns, float height = RowHeight) {
        _top += _height + Gap;
        _height = height;
        _columns = columns;
        _column = 0;
    }

    /// The next free cell, which begins a new row like the last when that is full.
    Placement Cell(int span = 1) {
        // Tests for equality, so the spans in a row must add up to exactly its number of columns.
        // A span that ran past the end would step over this test and the row would never wrap.
        if (_column == _columns)
            Row(_columns, _height);
        // The pitch is a cell with the gap after it; the added `Gap` makes up for the last cell,
        // which needs none. Four columns give (730 - 36 + 6) / 4 = 175, so cells are 169 wide and
        // the last ends at 712, one margin from the edge.
        const float pitch = (PanelSize.x - 2 * Margin + Gap) / static_cast<float>(_columns);
        // A wide cell also covers the gaps inside it: two cells of pitch 175 make 344.
        const Vec2 size{pitch * static_cast<float>(span) - Gap, _height};
        const float left = Margin + pitch * static_cast<float>(_column);
        _column += span;
        // The position is that of the cell's centre, with y growing upwards, hence the half sizes
        // and the minus signs.
        return At(Anchor::TopLeft, {left + size.x / 2, -_top - size.y / 2}, size);
    }

    /// A heading, and the first row below it.
    void Section(const std::string& title, int columns, float height = RowHeight) {
        // The heading gets a row of its own, a single cell as wide as the panel allows.
        Row(1, HeadingHeight);
        Text("Heading", title, Theme::Outlined(24, Theme::Gold, Anchor::BottomLeft));
        Row(columns, height);
    }

    Label& Text(std::string name, std::string text, const TextStyle& style, int span = 1) {
        return _panel.Create<Label>(std::move(name), Cell(span), std::move(text), style);
    }

    ThemedButton& TextButton(std::string name, std::string text, ButtonColor color, float textSize = 24) {
        auto& button = _panel.Create<ThemedButton>(std::move(name), Cell(), color);
        button.Top().Create<Label>("Label", Fill(-4, 0, -4, 0), std::move(text), Theme::Outlined(textSize));
        return button;
    }

    /// Takes two cells.
    InputField& Field(std::string name, std::string caption) {
        Text("Caption", std::move(caption), Theme::Outlined(22));
        return AddTile(_panel, std::move(name), Cell(), Theme::Cream).GetNode().Add<InputField>(Theme::OnCream(28));
    }

    SettingsToggle& Toggle(std::string name, std::string caption) {
        Node& cell = _panel.AddChild("Switch", Cell());
        cell.Create<Label>("Caption", TopBand(30), std::move(caption), Theme::Outlined(22));
        return cell.Create<SettingsToggle>(std::move(name), At(Anchor::Bottom, {0, 38}, {150, 76}));
    }

private:
    Node& _panel;
    float _top = Gap;
    float _height = 0;
    int _columns = 1;
    int _column = 0;
};

} // namespace

void CheatsScreen::BuildLayout() {
    using enum ButtonColor;
    Node& panel = AddFittedBox(GetNode(), PanelSize);
    // Created before the rows, so it lies behind the controls and stops touches that miss them
    // from reaching the game.
    AddWell(panel, "Backdrop", Fill(), WithAlpha(Theme::Ink, 0.85f)).GetNode().Add<TouchBlocker>();
    Grid grid(panel);

    grid.Row(2, 44);
    grid.Text("TitleLabel", "Cheats", Theme::Outlined(36, White, Anchor::Left));
    grid.Text("HelpLabel", "C or three fingers to close", Theme::Outlined(20, Theme::Locked, Anchor::Right));

    grid.Section("Battle", 4);
    _winButton = &grid.TextButton("WinButton", "Win", Green);
    _loseButton = &grid.TextButton("LoseButton", "Lose", Red);
    _setMeatButton = &grid.TextButton("SetMeatButton", "+100 food", Blue);
    _nextTimelineButton = &grid.TextButton("NextTimelineButton", "Next timeline", Blue, 21);
    grid.Row(SkillsPerRow);
    // More than five skills wrap into further rows by themselves, which pushes down everything
    // below.
    for (const Skill& skill : _services.content.skills.skills)
        _skillButtons.push_back(
            {skill.type, &grid.TextButton(fmt::format("SkillButton{}", skill.id), skill.name, Purple, 19)});

    grid.Section("Progress", 3);
    _plusCoinsButton = &grid.TextButton("PlusCoinsButton", "+1M coins", Yellow);
    _plusCrystalsButton = &grid.TextButton("PlusCrystalsButton", "+100 crystals", Yellow);
    _resetButton = &grid.TextButton("ResetButton", "Reset progress", Red);

    // Taller than the usual row, since a switch needs 30 for its caption and 76 for itself.
    grid.Row(4, 108);
    _gainMeatToggle = &grid.Toggle("GainMeatToggle", "Fast food");
    _cheatAdsToggle = &grid.Toggle("CheatAdsToggle", "Skip ads");
    _cheatSkillsToggle = &grid.Toggle("CheatSkillsToggle", "All skills");
    _cheatTutorialToggle = &grid.Toggle("CheatTutorialToggle", "Skip tutorial");

    // Four columns for two fields, as each takes a cell for its caption and one for its input.
    grid.Section("Time", 4, 62);
    _timeScaleInputField = &grid.Field("TimeScaleInputField", "Game speed");
    _timeCheatInputField = &grid.Field("TimeCheatInputField", "Extra hours");

    grid.Section("Daily reward", 4);
    // The text's two cells and the field's two fill this row, so the four buttons wrap into a
    // second one of the same height.
    _dailyRewardInfoLabel = &grid.Text("DailyRewardInfoLabel", "", Theme::Outlined(19, White, Anchor::Left), 2);
    _dailyRewardDayInputField = &grid.Field("DailyRewardDayInputField", "Day to claim");
    _dailyRewardOpenButton = &grid.TextButton("DailyRewardOpenButton", "Open", Green);
    _dailyRewardNextDayButton = &grid.TextButton("DailyRewardNextDayButton", "Next day", Blue);
    _dailyRewardMissDayButton = &grid.TextButton("DailyRewardMissDayButton", "Miss a day", Blue);
    _dailyRewardResetButton = &grid.TextButton("DailyRewardResetButton", "Reset", Red);

    grid.Section("Services", 3);
    _uploadBalanceButton = &grid.TextButton("UploadBalanceButton", "Upload balance", Gray, 20);
    _downloadBalanceButton = &grid.TextButton("DownloadBalanceButton", "Download balance", Gray, 20);
    _adDebuggerButton = &grid.TextButton("AdDebuggerButton", "Ad debugger", Gray, 20);
}
