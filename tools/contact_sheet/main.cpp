// Draws art side by side into a PNG file, with the game's renderer and without a display.

#include "Subjects.h"
#include "game/content/Content.h"

#include <CLI/CLI.hpp>

// The exit code is 0 when the sheet was saved and 1 when saving failed or something threw on the
// way, in which case no file is written by Save.
int main(int argc, char** argv) {
    std::string folder = ASSETS_DIR, output;
    std::vector<std::string> clips, pictures, timelines;
    int width = 1920, step = 1;
    float scale = 0.7f, height = 200;

    CLI::App app{"Draws a contact sheet of the game's art. Addresses are paths from the asset folder."};
    app.add_option("output", output, "The PNG file to write")->required();
    // At least one option of this group has to be given, and they can be combined.
    auto& subjects = *app.add_option_group("Subjects")->require_option();
    subjects.add_option("--clip", clips, "Clips or unit templates, frame by frame");
    subjects.add_option("--pictures", pictures, "SVG files, or pieces as file.svg#piece");
    subjects.add_option("--timeline", timelines, "The units, bases and sceneries of timelines, by folder name");
    app.add_option("--assets", folder, "The asset folder");
    app.add_option("--width", width, "Of the sheet, in pixels")->check(CLI::Range(100, 8000));
    app.add_option("--scale", scale, "Pixels per SVG unit of clips and bases")->check(CLI::PositiveNumber);
    app.add_option("--height", height, "Of each picture, in pixels")->check(CLI::PositiveNumber);
    app.add_option("--step", step, "Frames from one cell of a clip to the next")->check(CLI::PositiveNumber);
    // Returns from main on a bad command line or a request for help, before any asset is loaded.
    CLI11_PARSE(app, argc, argv);

    try {
        Assets assets(folder);
        // Declared after the assets it refers to, so it is destroyed before them.
        Sheet sheet(assets, width);
        // The order on the page is timelines, clips, pictures, whatever the order on the command
        // line. Content is loaded just when a timeline is asked for.
        for (const std::string& timeline : timelines)
            AddTimeline(sheet, Content::Load(folder), timeline, scale);
        for (const std::string& clip : clips)
            AddClip(sheet, clip, scale, step);
        for (const std::string& picture : pictures)
            AddPicture(sheet, picture, height);
        // Save has printed its own reason, so a failure needs no message here.
        return sheet.Save(output) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
