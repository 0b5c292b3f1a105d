/*
 * Builds the nodes of the settings popup: a framed panel whose controls sit in bands of equal
 * height that are picked by index through Row. BuildLayout keeps a pointer to each control that
 * the rest of the screen works with, and subscribes to none of their clicks. The social buttons
 * depend on the links in the settings, which also decide how tall the panel is.
 */
#include "engine/widgets/Layouts.h"
#include "game/services/Settings.h"
#include "game/ui/kit/PopIn.h"
#include "game/ui/kit/PopupFrame.h"
#include "game/ui/kit/SettingsToggle.h"
#include "game/ui/kit/SocialButton.h"
#include "game/ui/settings/SettingsScreen.h"

namespace {

constexpr float RowHeight = 104;
constexpr float RowStep = 120;

// Row 3, for example, has the offset 78 + 120 * 3 = 438. Steps of 120 leave a gap of 16 between
// bands of 104.
constexpr Placement Row(int index) {
    return TopBand(RowHeight, 78 + RowStep * index, 40);
}

SettingsToggle& AddToggleRow(Node& panel, const std::string& name, int index, std::string_view icon, std::string key) {
    Node& row = AddWell(panel, "", Row(index)).GetNode();
    AddIcon(row, icon, At(Anchor::Left, {56, 0}, {68, 68}));
    AddLabel(row, name + "Label", Fill(108, 0, 180, 0), Theme::OnCream(38, Anchor::Left), std::move(key));
    return row.Create<SettingsToggle>(name + "Toggle", At(Anchor::Right, {-96, 0}, {150, 88}));
}

void AddSocialButton(Node& row, const GameServices& services, std::string name, std::string key,
                     const std::string& url) {
    // A link that is not set adds no button, so the row holds only what can be opened.
    if (url.empty())
        return;
    Button& button =
        AddTextButton(row, std::move(name), Centered({0, 0}, {252, 88}), ButtonColor::Purple, std::move(key), 30);
    button.GetNode().Add<SocialButton>(services, button, url);
}

} // namespace

void SettingsScreen::BuildLayout() {
    const SocialLinks& links = _services.settings.socialLinks;
    // One link is enough for the fifth row. The panel is then 112 + 120 * 5 = 712 high, and 592
    // without it.
    const int rows = links.website.empty() && links.community.empty() ? 4 : 5;
    Node& panel = AddPopupFrame(GetNode(), {600, 112 + RowStep * rows}, "settings.title").panel;
    panel.Add<PopIn>();
    _closeButton = &AddCloseButton(panel);

    _musicToggle = &AddToggleRow(panel, "Music", 0, "music", "settings.music");
    _soundsToggle = &AddToggleRow(panel, "Sounds", 1, "sound", "settings.sounds");

    // The globe leads a player back from a language they cannot read.
    ThemedButton& language = AddTextButton(panel, "LanguageButton", Row(2), ButtonColor::Blue, "settings.language");
    AddIcon(language.Top(), "globe", At(Anchor::Left, {44, 0}, {60, 60}));
    _languageButton = &language;

    _resetProgressButton = &AddTextButton(panel, "ResetProgressButton", Row(3), ButtonColor::Red, "settings.reset");
    // Takes the same row as the reset button, so only one of the two may show at a time. That
    // choice is not made here.
    _exitLevelButton = &AddTextButton(panel, "ExitLevelButton", Row(3), ButtonColor::Red, "settings.exit_level");

    Node& social = panel.Create<RowLayout>("SocialButtons", Row(4), 16).GetNode();
    AddSocialButton(social, _services, "WebsiteButton", "settings.website", links.website);
    AddSocialButton(social, _services, "CommunityButton", "settings.community", links.community);
}
