/*
 * Carries out one script line and answers in JSON. RunCommand looks the first word up in a table
 * and calls its handler, which reads its own arguments in order, drives or queries the Playtest
 * and builds the answer. Handlers that just act return an empty object, the others name their
 * results. Failures travel as exceptions, from the argument reads, the handlers or the playtest
 * itself.
 */
#include "tools/playtest/Commands.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/battle/level/LevelViewController.h"
#include "game/ui/main_menu/MainMenuScreen.h"
#include "tools/playtest/Arguments.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/autoplay/Autoplay.h"
#include "tools/playtest/monkey/Soak.h"

namespace {

Answer TextOrNull(const std::optional<std::string>& text) {
    return text ? Answer(*text) : Answer(nullptr);
}

// An array of x, y, width and height. Corner and size are rounded separately, so x from 0.4 to
// 10.8 gives 0 and 10, although the right edge alone would round to 11.
Answer Describe(const Rect& rect) {
    const glm::ivec2 corner = glm::round(rect.min);
    const glm::ivec2 size = glm::round(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

Key ParseKey(std::string name) {
    for (char& letter : name)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Relies on the letter keys having the codes of the capital letters, so `c` and `C` both give
    // Key::C.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<Key>(name[0]);
    if (name == "BACKSPACE")
        return Key::Backspace;
    if (name == "ENTER" || name == "RETURN")
        return Key::Enter;
    if (name == "ESCAPE")
        return Key::Escape;
    throw std::runtime_error(fmt::format("{} is not a letter, Backspace, Enter or Escape", name));
}

Answer WaitCommand(Playtest& playtest, Arguments& arguments) {
    playtest.Wait(arguments.Seconds());
    return Answer::object();
}

/// The peak in dB of full scale, rounded to a hundredth; null for silence.
Answer RecordCommand(Playtest& playtest, Arguments& arguments) {
    // The seconds come first because Rest takes everything after them, which also lets a file name
    // contain spaces.
    const double seconds = arguments.Seconds();
    const std::string file = arguments.Rest();
    if (file.empty())
        throw std::runtime_error("record needs a file after the seconds");
    const Recording recording = playtest.Record(seconds);
    recording.Save(file);
    const double peak = recording.PeakDb();
    // JSON has no infinity, hence the null.
    return {{"peak", std::isfinite(peak) ? Answer(std::round(peak * 100) / 100) : Answer(nullptr)}};
}

Answer ListenCommand(Playtest& playtest, Arguments&) {
    playtest.Listen();
    return Answer::object();
}

Answer TapCommand(Playtest& playtest, Arguments& arguments) {
    return {{"hit", TextOrNull(playtest.Tap(arguments.Rest()))}};
}

Answer TouchCommand(Playtest& playtest, Arguments& arguments) {
    // The hit is the path of the touch target that was under the point before the finger came
    // down, or null if there was none.
    return {{"hit", TextOrNull(playtest.Touch(arguments.Point()))}};
}

Answer DragCommand(Playtest& playtest, Arguments& arguments) {
    // Taken before the call, so that the first pair of numbers is surely the start of the drag.
    const Vec2 from = arguments.Point();
    return {{"hit", TextOrNull(playtest.Drag(from, arguments.Point()))}};
}

Answer KeyCommand(Playtest& playtest, Arguments& arguments) {
    playtest.Press(ParseKey(arguments.Word()));
    return Answer::object();
}

Answer TypeCommand(Playtest& playtest, Arguments& arguments) {
    playtest.Type(arguments.Rest());
    return Answer::object();
}

// Lists what is visible now, without stepping the game. A node that holds both a button and a
// label appears in both lists, while labels that are disabled or empty are left out. A button's
// `enabled` tells whether it can be clicked.
Answer UiCommand(Playtest& playtest, Arguments&) {
    Answer buttons = Answer::array();
    Answer labels = Answer::array();
    for (const auto& [node, rect, shown] : VisibleNodes(playtest.GetEngine())) {
        if (const auto* button = node->Find<Button>())
            buttons.push_back({{"path", node->Path()}, {"rect", Describe(rect)}, {"enabled", button->CanClick()}});
        if (const auto* label = node->Find<Label>(); label && label->IsEnabled() && !label->Text().empty())
            labels.push_back(
                {{"path", node->Path()}, {"text", label->Text()}, {"rect", Describe(rect)}, {"fits", label->Fits()}});
    }
    const MainMenuScreen& menu = playtest.Game().uiService.MainMenu();
    // The page means something just while the menu is enabled; otherwise it is null.
    const Answer page = menu.IsEnabled() ? Answer(ToString(menu.ActivePageType())) : Answer(nullptr);
    return {{"screens", playtest.Screens()}, {"page", page}, {"buttons", buttons}, {"labels", labels}};
}

Answer SaveCommand(Playtest& playtest, Arguments&) {
    // Takes the save data in memory, not what the store holds, and passes it through the stored
    // format, so the answer has the field names of a stored record.
    return Answer::parse(WriteRecord(playtest.Game().sharedData.SaveData, StoredFormat));
}

/// The bases are given by their health. Between two levels they are null, and there are no units.
Answer BattleCommand(Playtest& playtest, Arguments&) {
    const SharedData& sharedData = playtest.Game().sharedData;
    const LevelViewController* level = sharedData.LevelController;
    // The player's units come first, then the enemy's. It starts as an array so that a battle
    // without units answers `[]` and not null.
    Answer units = Answer::array();
    if (level)
        for (const CharacterList* side : {&level->ActivePlayerCharacters(), &level->ActiveEnemyCharacters()})
            for (const CharacterController* unit : *side)
                units.push_back({{"id", unit->CharData().id},
                                 {"enemy", unit->IsEnemy()},
                                 {"x", unit->Position().x},
                                 {"y", unit->Position().y},
                                 {"health", unit->Health()},
                                 {"state", ToString(unit->State())}});
    // Without a level food and coins are 0 and not null, so a null base is what tells that case
    // from a level where nothing has been collected.
    return {{"inGame", sharedData.InGame},
            {"food", level ? level->MainResourceCount() : 0},
            {"coins", level ? level->AmountCoinsCollectedBattle : 0},
            {"playerBase", level ? Answer(level->View().PlayerBase().Health()) : Answer(nullptr)},
            {"enemyBase", level ? Answer(level->View().EnemyBase().Health()) : Answer(nullptr)},
            {"units", units}};
}

Answer EventsCommand(Playtest& playtest, Arguments&) {
    Answer events = Answer::array();
    for (const AnalyticsEvent& event : playtest.TakeEvents()) {
        Answer parameters = Answer::object();
        // A value is a variant, and visiting it keeps its JSON type, so a number does not turn
        // into text. If a name occurs twice in an event, the later value wins.
        for (const AnalyticsParameter& parameter : event.parameters)
            std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
        events.push_back({{"name", event.name}, {"parameters", parameters}});
    }
    return {{"events", events}};
}

Answer StoredCommand(Playtest& playtest, Arguments& arguments) {
    // Null when the store gives no text for the key, which is different from an empty text. The
    // key may contain spaces.
    return {{"text", TextOrNull(playtest.GetEngine().GetStore().Get(arguments.Rest()))}};
}

Answer ShotCommand(Playtest& playtest, Arguments& arguments) {
    const auto [drawCalls, quads] = playtest.Shot(arguments.Rest());
    return {{"drawCalls", drawCalls}, {"quads", quads}};
}

Answer MonkeyCommand(Playtest& playtest, Arguments& arguments) {
    // The run fills the report it is given, of which the touches are answered.
    MonkeyReport report;
    RunMonkey(playtest, arguments.Seconds(), report);
    return {{"touches", report.touches}};
}

Answer SoakCommand(Playtest& playtest, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    // `soak 60 drawing` draws and `soak 60` does not. Another word is refused here, before the
    // soak starts, as the check in RunCommand would come after it had run.
    const bool draws = !arguments.IsEmpty();
    if (draws && arguments.Word() != "drawing")
        throw std::runtime_error("Only the word drawing may follow the seconds");
    const MonkeyReport report = Soak(playtest, seconds, draws);
    return {{"touches", report.touches},
            {"restarts", report.restarts},
            {"gameSeconds", std::llround(report.gameSeconds)},
            {"battleSeconds", std::llround(report.battleSeconds)},
            {"presses", report.presses},
            {"missed", MissedControls(playtest, report)}};
}

// Reads `complete`, `battles 5` or `stage 3`. The kind is checked before the number is read, so an
// unknown kind gets its own message and not one about a missing number.
AutoplayGoal ParseGoal(Arguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind == "complete")
        return AutoplayGoal::Complete();
    if (kind != "battles" && kind != "stage")
        throw std::runtime_error(fmt::format("{} is not battles, stage or complete", kind));
    // The cast drops the fraction, so 2.9 becomes 2. Number allows at most a billion either way,
    // which fits an int.
    const auto number = static_cast<int>(arguments.Number());
    return kind == "battles" ? AutoplayGoal::Battles(number) : AutoplayGoal::Stage(number);
}

// Adds the tally to the given answer. The JSON type keeps the order of insertion, so a stage's
// number stays in front of its figures. Minutes are rounded to hundredths: 1.2345 becomes 1.23.
Answer Describe(const AutoplayTally& tally, Answer answer = Answer::object()) {
    answer.update(
        {{"battles", tally.battles}, {"wins", tally.wins}, {"minutes", std::round(tally.minutes * 100) / 100}});
    return answer;
}

Answer AutoplayCommand(Playtest& playtest, Arguments& arguments) {
    const AutoplayReport report = Autoplay(playtest, ParseGoal(arguments));
    Answer answer = Describe(report.total);
    // This reference points into the answer, whose members are stored in a vector. Adding another
    // member to the answer before the loop is done could leave it dangling.
    Answer& stages = answer["stages"] = Answer::array();
    for (const auto& [globalStage, tally] : report.stages)
        stages.push_back(Describe(tally, {{"globalStage", globalStage}}));
    return answer;
}

Answer RestartCommand(Playtest& playtest, Arguments&) {
    playtest.Restart();
    return Answer::object();
}

// All handlers share one signature so that they fit one table; those that take no arguments leave
// the parameter unnamed.
struct Command {
    std::string_view name;
    Answer (*run)(Playtest&, Arguments&);
};

// The search stops at the first match, so names must be unique; the order is otherwise free.
constexpr Command Commands[] = {
    {"wait", WaitCommand},     {"tap", TapCommand},         {"touch", TouchCommand},
    {"drag", DragCommand},     {"key", KeyCommand},         {"type", TypeCommand},
    {"ui", UiCommand},         {"stored", StoredCommand},   {"shot", ShotCommand},
    {"monkey", MonkeyCommand}, {"restart", RestartCommand}, {"save", SaveCommand},
    {"events", EventsCommand}, {"battle", BattleCommand},   {"autoplay", AutoplayCommand},
    {"soak", SoakCommand},     {"record", RecordCommand},   {"listen", ListenCommand},
};

} // namespace

std::optional<Answer> RunCommand(Playtest& playtest, std::string_view line) {
    Arguments arguments(line);
    // A blank line gives no answer at all, unlike a command that answers with an empty object.
    if (arguments.IsEmpty())
        return std::nullopt;
    const std::string name = arguments.Word();
    const auto* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
        throw std::runtime_error(fmt::format("There is no command {}", name));
    // Just the handler knows how many arguments it takes, so leftovers show after it has run:
    // `wait 1 2` waits one second and then throws over the `2`.
    Answer answer = command->run(playtest, arguments);
    if (!arguments.IsEmpty())
        throw std::runtime_error(fmt::format("{} has no use for {}", name, arguments.Rest()));
    return answer;
}
