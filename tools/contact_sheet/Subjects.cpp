#include "Subjects.h"

#include "engine/graphics/ClipPlayer.h"
#include "engine/graphics/Rasteriser.h"

namespace {

/// The enemy's colours, as `docs/content.md` gives them.
const Palette EnemyColors{{0x3d9bff, 0xff5a4e}, {0x2468d6, 0xc9323d}, {0x8fc9ff, 0xffa79f}};

constexpr float SceneryHeight = 690;
/// The frame of an attack on which the blow lands.
constexpr int BlowFrame = 9;

std::string NameOf(std::string_view address) {
    return std::filesystem::path(address).filename().string();
}

std::vector<std::string> FilesIn(const Assets& assets, const std::string& folder) {
    std::vector<std::string> addresses;
    for (const auto& file : std::filesystem::directory_iterator(assets.PathOf(folder)))
        addresses.push_back(folder + '/' + file.path().filename().string());
    std::ranges::sort(addresses);
    return addresses;
}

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
    const Rect reach = Affine::From({0, 0}, 0, scale).Bounds(Reach(sequence, frames));
    for (const int frame : frames) {
        Node& cell = sheet.AddCell(reach.Size(), fmt::format("{} {}", name, frame));
        auto& player = cell.Create<ClipPlayer>("Pose", Centered(-reach.Center(), {0, 0}), clip);
        player.SetArtScale(scale.y);
        player.SetFlipX(scale.x < 0);
        player.Play(index, static_cast<float>(frame) / sequence.frames);
    }
}

void AddScaled(Sheet& sheet, const Picture& picture, float scale) {
    Node& cell = sheet.AddCell(picture.Size() * scale, NameOf(picture.Address()));
    const Vec2 pivot = (picture.Pivot() - picture.ViewBox().Center()) * scale;
    cell.Create<Sprite>("Picture", Centered(pivot, {0, 0}), picture).SetArtScale(scale);
}

} // namespace

void AddClip(Sheet& sheet, const std::string& address, float scale, int step) {
    const ClipHandle clip = LoadClip(sheet.GetAssets(), address);
    for (int index = 0; const ClipSequence& sequence : clip->sequences) {
        std::vector<int> frames;
        for (int frame = 0; frame < sequence.frames; frame += step)
            frames.push_back(frame);
        AddFrames(sheet, clip, index++, frames, Vec2{scale}, sequence.name);
        sheet.EndRow();
    }
}

void AddPicture(Sheet& sheet, const std::string& address, float height) {
    const Picture picture = sheet.GetAssets().LoadPicture(address);
    AddScaled(sheet, picture, height / picture.Size().y);
}

void AddTimeline(Sheet& sheet, const std::string& timeline, float scale) {
    Assets& assets = sheet.GetAssets();
    for (const std::string& unit : FilesIn(assets, "templates/units/" + timeline)) {
        AddFrames(sheet, LoadClip(assets, unit), 0, {0}, Vec2{scale}, std::filesystem::path(unit).stem().string());
        AddFrames(sheet, LoadClip(assets, unit, EnemyColors), 1, {BlowFrame}, {-scale, scale}, "attack");
    }
    sheet.EndRow();
    for (const std::string& base : FilesIn(assets, "art/bases/" + timeline))
        AddScaled(sheet, assets.LoadPicture(base), scale);
    sheet.EndRow();
    for (const std::string& scenery : FilesIn(assets, "art/sceneries/" + timeline))
        AddPicture(sheet, scenery, SceneryHeight);
    sheet.EndRow();
}
