/*
 * Puts clips, pictures and whole timelines on a sheet as captioned cells. The functions at the end
 * load what an address or a timeline names and pass it on: clips go to AddFrames, which poses one
 * player per cell, and still pictures to AddScaled. Both work out the size of the art first,
 * because a cell needs it on creation, and then shift the art so that its box sits in the middle
 * of the cell. Cells follow the order of the calls, so the order of the loops is the layout of the
 * page.
 */
#include "Subjects.h"

#include "engine/graphics/ClipPlayer.h"
#include "engine/graphics/Rasteriser.h"
#include "game/battle/level/LevelTemplates.h"
#include "game/battle/level/Sides.h"
#include "game/content/Content.h"

namespace {

/// At a scale of 1, in pixels.
constexpr float SceneryHeight = 1000;

std::string NameOf(std::string_view address) {
    return std::filesystem::path(address).filename().string();
}

// A unit template carries its clip as a piece of the same file, so `templates/units/a.json` loads
// as `templates/units/a.json#clip`. An address that already names a piece no longer ends in
// `.json` and passes unchanged.
ClipHandle LoadClip(Assets& assets, const std::string& address, const Palette& palette = {}) {
    const bool isUnit = address.starts_with("templates/units/") && address.ends_with(".json");
    return assets.LoadClip(isUnit ? address + "#clip" : address, palette);
}

/// A box around the origin and all that a sequence shows on the given frames.
Rect Reach(const ClipSequence& sequence, const std::vector<int>& frames) {
    Rect reach;
    std::vector<Affine> pose;
    for (const ClipSequence::Piece& piece : sequence.pieces) {
        const Rect bounds = MeasurePicture(piece.picture);
        for (const int frame : frames) {
            // A piece that is fully transparent on a frame must not widen the box, or the cells
            // would get empty margins.
            if (sequence.joints[piece.joint].track.opacity.At(frame, piece.restOpacity) <= 0)
                continue;
            sequence.Pose(frame, pose);
            const Rect posed = pose[piece.joint].Bounds(bounds);
            reach = {glm::min(reach.min, posed.min), glm::max(reach.max, posed.max)};
        }
    }
    return reach;
}

void AddFrames(Sheet& sheet, const ClipHandle& clip, int index, const std::vector<int>& frames, Vec2 scale,
               std::string_view name) {
    const ClipSequence& sequence = clip->sequences.at(index);
    // One box for all the frames makes the cells equally large and keeps the art in the same
    // place, so movement shows from cell to cell. The scale may mirror: x from -10 to 30 at a
    // scale of -2 becomes -60 to 20, which is 80 wide with its center at -20, and the node moves
    // 20 to the right.
    const Rect reach = Affine::From({0, 0}, 0, scale).Bounds(Reach(sequence, frames));
    for (const int frame : frames) {
        Node& cell =
            sheet.AddCell(reach.Size(), frames.size() > 1 ? fmt::format("{} {}", name, frame) : std::string(name));
        auto& player = cell.Create<ClipPlayer>("Pose", Centered(-reach.Center(), {0, 0}), clip);
        // The art scale takes the vertical factor, which stays positive; mirroring is passed on
        // separately as a flip.
        player.SetArtScale(scale.y);
        player.SetFlipX(scale.x < 0);
        // The start is a share of the sequence: frame 15 of 60 is 0.25.
        player.Play(index, static_cast<float>(frame) / sequence.frames);
    }
}

void AddScaled(Sheet& sheet, const Picture& picture, float scale) {
    Node& cell = sheet.AddCell(picture.Size() * scale, NameOf(picture.Address()));
    // The node goes where the picture's pivot falls when the view box is centered. With a view box
    // from 0 to 100, a pivot at 20 and a scale of 0.5, that is 15 pixels left of the middle.
    const Vec2 pivot = (picture.Pivot() - picture.ViewBox().Center()) * scale;
    cell.Create<Sprite>("Picture", Centered(pivot, {0, 0}), picture).SetArtScale(scale);
}

/// The player's unit at rest, and the enemy's as it strikes.
void AddUnit(Sheet& sheet, const Character& unit, float scale) {
    Assets& assets = sheet.GetAssets();
    AddFrames(sheet, LoadClip(assets, unit.viewPrefabReference), unit.playerAttackAnimationId, {0}, Vec2{scale},
              unit.name);
    // The negative x mirrors the enemy, and the palette is that of the other side.
    AddFrames(sheet, LoadClip(assets, unit.viewPrefabReference, SidePalette(true)), unit.enemyAttackAnimationId,
              {unit.attackFrame}, {-scale, scale}, "attack");
}

} // namespace

void AddClip(Sheet& sheet, const std::string& address, float scale, int step) {
    const ClipHandle clip = LoadClip(sheet.GetAssets(), address);
    for (int index = 0; const ClipSequence& sequence : clip->sequences) {
        std::vector<int> frames;
        // Frames start at 0, so 10 frames with a step of 4 give 0, 4 and 8. The step must be above
        // zero for the loop to end.
        for (int frame = 0; frame < sequence.frames; frame += step)
            frames.push_back(frame);
        AddFrames(sheet, clip, index++, frames, Vec2{scale}, sequence.name);
        sheet.EndRow();
    }
}

void AddPicture(Sheet& sheet, const std::string& address, float height) {
    const Picture picture = sheet.GetAssets().LoadPicture(address);
    // The width follows from the height: a picture 400 units tall at a height of 200 is drawn at
    // 0.5.
    AddScaled(sheet, picture, height / picture.Size().y);
}

void AddTimeline(Sheet& sheet, const Content& content, const std::string& timeline, float scale) {
    Assets& assets = sheet.GetAssets();
    const std::vector<LevelTimeLine>& timeLines = content.timeLines.timeLines;
    const auto found = std::ranges::find(timeLines, "timeline." + timeline, &LevelTimeLine::localizationKey);
    if (found == timeLines.end())
        throw std::runtime_error(fmt::format("There is no timeline \"{}\"", timeline));

    for (const LevelStage& stage : found->stages) {
        AddScaled(sheet, assets.LoadPicture(stage.stageUiSpriteLink), scale);
        AddScaled(sheet, assets.LoadPicture(assets.Load<BaseTemplate>(stage.levelBaseBuildingPrefabLink)->art), scale);
        // Character data depends on the timeline as well as the id, so the position in the list
        // goes along: the third timeline passes 2.
        for (const int id : stage.characters)
            AddUnit(sheet, content.characters.GetCharacterData(id, static_cast<int>(found - timeLines.begin())), scale);
        sheet.EndRow();
    }
    // A second pass keeps the sceneries together after the stages. At a scale of 0.7 each is 700
    // pixels tall.
    for (const LevelStage& stage : found->stages)
        AddPicture(sheet, assets.Load<BackgroundTemplate>(stage.levelBackgroundPrefabLink)->art, SceneryHeight * scale);
    sheet.EndRow();
}
