/*
 * Checks the text commands that drive a running game, from taps and waits to the monkey, the store
 * and sound recording. DriverTest puts its own buttons on the overlay of a suspended engine and
 * sends lines through Run, while one click count shared by those buttons tells what got through.
 * RecordingTest plays one script in two new games and takes the sound files apart byte by byte.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// Builds on the overlay, where nothing of the game is in the way.
class DriverTest : public testing::Test {
protected:
    DriverTest() { playtest.GetEngine().SetSuspended(true); }

    Button& AddButton(Node& parent, const char* name, Vec2 position) {
        auto& button = parent.Create<Button>(name, Centered(position, {200, 100}));
        button.Clicked.Subscribe([this] { ++clicks; }).Detach();
        return button;
    }

    Answer Run(std::string_view line) { return RunCommand(playtest, line).value(); }

    Playtest playtest{{.launch = {.size = {{375, 667}}}}};
    // Must stay below playtest: members are initialised in order, and this one reaches into its
    // engine.
    Node& panel = playtest.GetEngine().Overlay().Canvas().AddChild("Panel", Fill());
    int clicks = 0;
};

TEST_F(DriverTest, TapsWhatIsVisibleByWholeSegments) {
    AddButton(panel, "GoButton", {0, 201}).Face().Create<Label>("Caption", Fill(), "Go", TextStyle{});
    AddButton(panel.AddInactiveChild("Hidden"), "GoButton", {0, 0});
    AddButton(panel, "GoButton", {2000, 0});

    // Canvas units come out at half size in this window, so 200 by 100 becomes 100 by 50. Position
    // 201 lies 100.5 pixels above the middle at 333.5, which puts the top edge at 333.5 - 100.5 -
    // 25 = 208. The inactive button and the one 2000 units to the side are not listed.
    EXPECT_EQ(Run("ui")["buttons"].dump(),
              R"([{"path":"Canvas/Panel/GoButton","rect":[138,208,100,50],"enabled":true}])");
    EXPECT_EQ(playtest.Text("GoButton"), "Go");
    EXPECT_EQ(Run("tap Panel/GoButton # a comment")["hit"], "Canvas/Panel/GoButton");
    EXPECT_EQ(Run("touch 140 210")["hit"], "Canvas/Panel/GoButton");
    EXPECT_EQ(Run("drag 140 210 140 600")["hit"], "Canvas/Panel/GoButton");
    EXPECT_EQ(Run("touch 5 5")["hit"], nullptr);
    // The tap and the touch count. The drag starts on the button but ends far below it, so it is
    // no click.
    EXPECT_EQ(clicks, 2);

    for (const char* wrong :
         {"tap Button", "tap el/GoButton", "wait", "wait -1", "wait nan", "touch 1 x", "ui 1", "fly"})
        EXPECT_ANY_THROW(Run(wrong)) << wrong;
    // With a second GoButton in view the bare name fits two controls.
    AddButton(panel, "GoButton", {0, -200});
    EXPECT_ANY_THROW(Run("tap GoButton"));
}

TEST_F(DriverTest, ADeadRoutineFailsTheCommand) {
    TaskScope tasks(playtest.GetEngine().Overlay().GetRuntime().scheduler);
    tasks.After(RealSeconds(1), [] { throw std::runtime_error("on purpose"); });
    EXPECT_THAT([&] { Run("wait 2"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("on purpose")));
}

TEST_F(DriverTest, TheMonkeyFindsButtons) {
    AddButton(panel, "GoButton", {0, 0});
    const int touches = Run("monkey 60")["touches"];
    EXPECT_GT(clicks, touches / 4);
    EXPECT_EQ(playtest.GetEngine().TouchCount(), 0);
}

TEST_F(DriverTest, OnlyANormalQuitKeepsAnUnfinishedFrame) {
    playtest.GetEngine().GetStore().Set("Note", "kept");
    playtest.Restart();
    // No frame passes after this write, so the kill drops it, while the first write got through
    // the ordinary restart.
    playtest.GetEngine().GetStore().Set("Note", "lost");
    playtest.KillAndRestart();
    EXPECT_EQ(Run("stored Note")["text"], "kept");
}

TEST(RecordingTest, TheSameScriptGivesTheSameFile) {
    const TemporaryFolder folder;
    std::vector<std::string> files;
    Answer answer;
    for (int run = 0; run < 2; ++run) {
        Playtest playtest;
        playtest.Game().soundsService.PlaySound(SoundType::Victory, true);
        playtest.Wait(0.5);
        const auto file = folder.Path() / fmt::format("{}.wav", run);
        answer = RunCommand(playtest, fmt::format("record 1.5 {}", file.string())).value();
        std::ifstream in(file, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(files[0], files[1]);

    const std::string& wav = files[0];
    // Puts a little-endian number together from its highest byte down: the bytes 44 AC give
    // 0xAC44, which is 44100.
    const auto read = [&](std::size_t at, int bytes) {
        std::uint32_t number = 0;
        for (int i = bytes; i-- > 0;)
            number = number << 8 | static_cast<std::uint8_t>(wav[at + i]);
        return number;
    };
    // A 44-byte header, then 1.5 s at 44100 frames a second, which is 66150 frames of two 16-bit
    // samples, 4 bytes a frame.
    ASSERT_EQ(wav.size(), 44 + 66150 * 4);
    EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 8), "RIFFWAVEfmt ");
    EXPECT_EQ(read(22, 2), 2);
    EXPECT_EQ(read(24, 4), 44100);
    EXPECT_EQ(read(34, 2), 16);
    int peak = 0;
    for (std::size_t at = 44; at < wav.size(); at += 2)
        peak = std::max(peak, std::abs(static_cast<std::int16_t>(read(at, 2))));
    // The peak is given in decibels against full scale: 32767 gives 0, and 16384 about -6.
    EXPECT_NEAR(answer["peak"].get<double>(), 20 * std::log10(peak / 32767.0), 0.01);
    EXPECT_LT(answer["peak"].get<double>(), -1);
}

} // namespace
