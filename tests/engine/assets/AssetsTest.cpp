/*
 * Checks how assets are found, shared, assembled and refused, on small files that each test writes
 * into a temporary folder. The picture tests look at the SVG markup that comes out, the clip tests
 * at the pose of a frame, and the tests of broken files at the message of the AssetError. The last
 * test needs no files of its own and goes through the art that the game ships.
 */
#include "engine/assets/SvgFile.h"
#include "tests/engine/assets/ArtTest.h"

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

using AssetsTest = ArtTest;

// Passes over "clip", so that a unit's file can hold a clip of whatever shape beside the height
// that is read here.
struct UnitTemplate {
    float height = 0;

    void Fields(RecordVisitor& field) {
        field.Skip("clip");
        field("height", height);
    }
};

TEST_F(AssetsTest, AnAddressCannotLeaveTheFolder) {
    Write("outside.txt", "secret");
    Write("root/art/inside.txt", "text");
    // The root lies one level below the test's folder, so outside.txt does exist. It is refused
    // for its address and not because it is missing.
    const AssetFolder root(folder.Path() / "root");

    // Dots are allowed as long as the path ends up inside the root.
    EXPECT_EQ(root.ReadText("art/../art/inside.txt"), "text");
    for (const std::string& address : std::vector<std::string>{"../outside.txt", "art/../../outside.txt", "", "art",
                                                               folder.Path() / "outside.txt"}) {
        EXPECT_FALSE(root.Exists(address)) << address;
        EXPECT_THROW(root.ReadText(address), AssetError) << address;
    }
}

TEST_F(AssetsTest, AnAssetIsSharedOnlyWhileAHandleLives) {
    Write("unit.json", R"({"clip": {"any": "thing"}, "height": 1})");
    auto held = assets.Load<UnitTemplate>("unit.json");
    Write("unit.json", R"({"height": 2})");
    // The file already says 2, but the handle still keeps the first asset alive, and the second
    // load gets that same one. Once it is let go, the next load reads the file again.
    EXPECT_EQ(assets.Load<UnitTemplate>("unit.json"), held);
    held.reset();
    EXPECT_EQ(assets.Load<UnitTemplate>("unit.json")->height, 2);
}

TEST_F(AssetsTest, UsesAreWrittenOutAndRecolouredFromTheInsideOut) {
    WriteSvg("pieces/body.svg", R"(<g id="arm"><path fill="#111111" stroke="#222222"/></g><g id="leg"><line/></g>)");
    WriteSvg("units/unit.svg", R"(<!-- a <note> -->
        <g id="body"><use href="../pieces/body.svg#arm" data-recolor="#111111:#222222 #222222:#333333"/></g>
        <g id="flash" data-hidden="true" data-pivot="3 -4"><circle/></g>)");

    // The use's own colours are applied first, in one pass: the fill goes from 111111 to 222222
    // and is not carried on to 333333. The stroke becomes 333333, which the colours given to
    // LoadPicture then turn into 444444.
    const std::string whole = assets.LoadPicture("units/unit.svg", {{0x333333, 0x444444}}).Markup();
    EXPECT_THAT(whole, HasSubstr(R"(<path fill="#222222" stroke="#444444"/>)"));
    EXPECT_THAT(whole, Not(testing::ContainsRegex("<use|<line|<circle")));

    // A hidden piece is left out of the whole picture but is drawn when asked for by its id.
    const Picture flash = assets.LoadPicture("units/unit.svg#flash");
    EXPECT_THAT(flash.Markup(), HasSubstr("<circle"));
    // The y axis of an SVG points down and that of the scene up, so -4 becomes 4.
    EXPECT_EQ(flash.Pivot(), Vec2(3, 4));
}

TEST_F(AssetsTest, ABrokenPictureIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<g id="a"><path></g>)", "<path> is not closed"},
        {R"(<g id="b"/>)", R"(no piece "a")"},
        {R"(<g id="a" data-pivot="1"/>)", "data-pivot"},
        {R"(<g id="a"><use href="gone.svg"/></g>)", "gone.svg: no such file"},
        {"<g id=\"a\"><use href=\"gone\x1b[2J\u202e.svg\"/></g>", R"("gone\u001b[2J\u202e.svg": no such file)"},
        {R"(<g id="a"><use href="../../up.svg"/></g>)", "not an address inside"},
        {R"(<g id="a"><use href="bad.svg#a"/></g>)", "uses itself"},
        {R"(<g id="a"><use href="x.svg" data-recolor="red:blue"/></g>)", "data-recolor"},
    };
    for (const auto& [elements, problem] : cases) {
        WriteSvg("bad.svg", elements);
        // Each message begins with the file that holds the mistake, so a use of a missing gone.svg
        // is still reported against bad.svg. Control characters in a name come out as escapes.
        EXPECT_THAT([&] { assets.LoadPicture("bad.svg#a").Markup(); },
                    ThrowsMessage<AssetError>(AllOf(testing::StartsWith("bad.svg: "), HasSubstr(problem))));
    }
}

TEST_F(AssetsTest, APoseCarriesOverToWhatHangsOnAPiece) {
    // The club is listed before the arm that it hangs on, so a parent need not come first.
    WriteSvg("unit.svg", R"(<g id="shadow" data-parent="none"/><g id="club" data-parent="arm"/>
                            <g id="arm" data-pivot="0 -10" data-track="swing"/>)");
    Write("rig.json", R"({"name": "attack", "frames": 10, "tracks": {
        "root": {"x": [[0, 0], [10, 8, "linear"]]}, "swing": {"y": [[0, 99]]}}})");
    // The sequence's own "swing" replaces the rig's track of that name entirely. If the two were
    // merged, the y of 99 would show in the pose.
    Write("unit.json", R"({"clip": {"art": "unit.svg", "sequences": [
        {"rig": "rig.json", "tracks": {"swing": {"rotate": [[0, 0], [4, 90]]}}}]}})");

    const ClipHandle clip = assets.LoadClip("unit.json#clip");
    const ClipSequence& attack = clip->sequences[clip->Find("attack").value()];
    std::vector<Affine> pose;
    // Frame 5 is halfway through the root's linear way from 0 to 8, and past the last key of the
    // swing, which stays at 90 degrees.
    attack.Pose(5, pose);

    // With "none" as its parent the shadow does not even follow the root, which has moved by 4.
    EXPECT_EQ(pose[attack.pieces[0].joint].origin, Vec2(0));
    // A point 5 above the shoulder swings clockwise to 5 right of it, while the root moves 4 to the right.
    EXPECT_LT(glm::distance(pose[attack.pieces[1].joint] * Vec2(0, 15), Vec2(9, 10)), 1e-4f);
}

TEST_F(AssetsTest, ABrokenClipIsNamedWithItsField) {
    WriteSvg("unit.svg", R"(<g id="arm"/>)");
    WriteSvg("loop.svg", R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)");
    // A rig that names a rig in turn, which is refused.
    Write("rig.json", R"({"rig": "rig.json"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"frames": 0})", "clip.json: sequences[0].frames"},
        {R"("gone.json")", "clip.json: sequences[0]: expected the address of a rig"},
        {R"("rig.json")", "rig.json: rig"},
        {R"({"frames": 1, "art": "loop.svg"})", "loop.svg: data-parent"},
        {R"({"frames": 1, "tracks": {"arm": {"turn": []}}})", R"(tracks.arm: unknown name "turn")"},
        {R"({"frames": 1, "tracks": {"arm": {"x": [[1]]}}})", "sequences[0].tracks.arm.x"},
        {R"({"frames": 1, "tracks": {"arm": {"x": [[2, 0], [1, 0]]}}})", "ascending"},
    };
    for (const auto& [sequence, problem] : cases) {
        // Doubled braces are literal ones to fmt. The case is the only sequence, hence the index 0
        // in the messages.
        Write("clip.json", fmt::format(R"({{"art": "unit.svg", "sequences": [{}]}})", sequence));
        EXPECT_THAT([&] { assets.LoadClip("clip.json"); }, ThrowsMessage<AssetError>(HasSubstr(problem)));
    }
}

// Has no expectations: a picture that cannot be read or written out throws, and that fails the
// test.
TEST(ShippedArt, EveryPictureAndPieceCanBeWrittenOut) {
    Assets assets(ASSETS_DIR);
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets.PathOf("art"))) {
        if (file.path().extension() != ".svg")
            continue;
        const SvgFile svg(assets, file.path().lexically_relative(assets.Root()).string());
        svg.Markup("");
        // The whole picture leaves hidden pieces out, so a mistake inside one would only show when
        // it is written by its id.
        for (const SvgFile::Piece& piece : svg.Pieces())
            svg.Markup(piece.id);
    }
}

} // namespace
