/*
 * Lays out captioned cells in rows on a canvas and prints the result to a PNG. AddCell moves a pen
 * along the row and starts a new row when the width is used up; Save closes the last row and takes
 * the height from the pen, so it belongs after all cells.
 */
#include "Sheet.h"

#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float Gap = 8;
constexpr float CaptionHeight = 22;
constexpr Color Paper = Rgb(0xefe7d3);
constexpr TextStyle CaptionStyle{.size = 14, .color = Rgb(0x4a3a72), .wrap = false};

} // namespace

Sheet::Sheet(Assets& assets, int width) : _scene(_runtime, &assets), _width(static_cast<float>(width)), _pen(Gap) {}

Node& Sheet::AddCell(Vec2 size, std::string caption) {
    size = glm::ceil(size);
    if (_pen.x + size.x + Gap > _width)
        EndRow();
    // The pen counts downwards, the canvas upwards, hence the -1. A first cell of 100 by 50 has
    // its centre at (58, -33) and its caption's at (58, -69).
    const Vec2 center = (_pen + size / 2.0f) * Vec2{1, -1};
    const Vec2 captionCenter = center - Vec2{0, (size.y + CaptionHeight) / 2};
    Node& cell = _scene.Canvas().AddChild(caption, At(Anchor::TopLeft, center, size));
    cell.SetClipsChildren(true);
    _scene.Canvas().Create<Label>("Caption", At(Anchor::TopLeft, captionCenter, {size.x, CaptionHeight}),
                                  std::move(caption), CaptionStyle);
    _pen.x += size.x + Gap;
    _rowHeight = std::max(_rowHeight, size.y + CaptionHeight + Gap);
    return cell;
}

void Sheet::EndRow() {
    // The exchange also resets the row height, so ending an empty row does not move the pen down.
    _pen = {Gap, _pen.y + std::exchange(_rowHeight, 0)};
}

bool Sheet::Save(const std::filesystem::path& file) {
    EndRow();
    const glm::ivec2 pixels(_width, _pen.y);
    _scene.Canvas().SetSize(pixels);

    bool complete = true;
    const Subscription printing = _runtime.log.PrintToConsole();
    // Subscribed before the window and the drawing, so that a message logged by either makes the
    // result false. The picture is written all the same.
    const Subscription watching = _runtime.log.Written.Subscribe([&] { complete = false; });
    const Window window = Window::Offscreen(pixels);
    Renderer renderer(window.GetRenderer());
    renderer.Draw({&_scene}, {0, 0, pixels.x, pixels.y}, Paper);
    renderer.SavePng(file);
    return complete;
}
