#include "tests/scenarios/Proofreader.h"

#include "engine/graphics/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "game/content/checks/RussianWords.h"

#include <optional>
#include <regex>

namespace {

struct ShownText {
    const Label* label;
    /// In window pixels.
    Rect rect;
    /// By a scroll view, which moves texts off the screen on purpose.
    bool isClipped;
    /// Texts of different screens may lie on top of each other. Null in the world.
    const Node* screen;

    std::string Name() const { return fmt::format("{} \"{}\"", label->GetNode().Path(), label->Text()); }
};

const Node* ScreenOf(const Node& node, const Node& canvas) {
    for (const Node* at = &node; at->Parent(); at = at->Parent())
        if (at->Parent() == &canvas || at->Parent()->Name() == "Screens")
            return at;
    return nullptr;
}

bool IsClipped(const Node& node) {
    return node.ClipsChildren() || (node.Parent() && IsClipped(*node.Parent()));
}

std::vector<ShownText> ShownTexts(Engine& engine) {
    std::vector<ShownText> texts;
    for (const VisibleNode& visible : VisibleNodes(engine)) {
        const Node& node = *visible.node;
        const Label* label = visible.node->Find<Label>();
        if (!label || label->Text().empty() || label->GetColor().a <= 0)
            continue;
        const Rect rect = engine.GetViewport().ToPixels(node.GlobalTransform().Bounds(label->TextRect()));
        texts.push_back({label, rect, IsClipped(node), ScreenOf(node, engine.FrontScene().Canvas())});
    }
    return texts;
}

bool LeavesScreen(const ShownText& text, const Rect& screen) {
    return text.screen && !text.isClipped && !(screen.Contains(text.rect.min) && screen.Contains(text.rect.max));
}

bool Overlap(const ShownText& first, const ShownText& second) {
    // A line's box has blank room above and below its letters.
    constexpr float Slack = 4;
    const Rect shared = first.rect.Intersection(second.rect);
    return first.screen && first.screen == second.screen && !shared.IsEmpty() && shared.Size().y > Slack;
}

bool IsRaw(const std::string& text, const Localization& localization) {
    return text.find('{') != text.npos ||
           (localization.HasKey(text) && localization.Localize(text) != text && text.find_first_of("._") != text.npos);
}

bool HasLatinWord(const std::string& text) {
    static const std::regex sameInEveryLanguage("<sprite[^>]*>|Epoch|Lane|English|Español|Français|Português|Deutsch");
    // A single letter passes, as in "1.5K" and "x 1.1", unless it is a unit of time.
    static const std::regex word("[A-Za-z]{2}|[hms]");
    return std::regex_search(std::regex_replace(text, sameInEveryLanguage, ""), word);
}

struct ShownWord {
    std::u32string letters;
    /// The baseline of its last letter; none for a sprite.
    std::optional<float> line;
};

/// The text's words as the label lays them out, with a sprite as a word of its own.
std::vector<ShownWord> ShownWords(const Label& label) {
    const std::vector<TextLayout::Letter>& letters = label.Layout().letters;
    std::vector<ShownWord> words(1);
    std::size_t next = 0;
    for (std::string_view text = label.Text(); !text.empty();) {
        if (text.starts_with("<sprite") && text.find('>') != text.npos) {
            text.remove_prefix(text.find('>') + 1);
            words.push_back({U"<sprite>", std::nullopt});
            words.emplace_back();
            continue;
        }
        const char32_t code = TakeCodePoint(text);
        if (code == U' ' || code == U'\n') {
            words.emplace_back();
        } else if (next < letters.size()) {
            words.back().letters += code;
            words.back().line = letters[next++].pen.y;
        }
    }
    std::erase_if(words, [](const ShownWord& word) { return word.letters.empty(); });
    return words;
}

/// Whether a line ends on such a word and leaves the word that it belongs with to the next line.
bool LeavesAShortWordHanging(const Label& label) {
    const std::vector<ShownWord> words = ShownWords(label);
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].line && words[i + 1].line && *words[i].line != *words[i + 1].line &&
            LeansOnTheNextWord(words[i].letters))
            return true;
    return false;
}

} // namespace

std::vector<std::string> Proofread(Playtest& player) {
    Engine& engine = player.GetEngine();
    const Localization& localization = player.Game().localization;
    std::vector<std::string> faults;
    for (const std::string& key : localization.MissingKeys())
        faults.push_back(fmt::format("there is no text \"{}\"", key));

    const std::vector<ShownText> texts = ShownTexts(engine);
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{} {}", text->Name(), what)); };
        if (!text->label->Fits())
            fault("does not fit");
        if (LeavesScreen(*text, engine.GetViewport().Pixels()))
            fault("leaves the screen");
        if (IsRaw(text->label->Text(), localization))
            fault("is raw");
        if (localization.Language() == "Russian" && HasLatinWord(text->label->Text()))
            fault("is not translated");
        if (localization.Language() == "Russian" && LeavesAShortWordHanging(*text->label))
            fault("ends a line on a short word that belongs with the next");
        for (auto earlier = texts.begin(); earlier != text; ++earlier)
            if (Overlap(*text, *earlier))
                fault("covers " + earlier->Name());
    }
    return faults;
}
