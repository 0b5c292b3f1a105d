#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"

/// A page of captioned cells that fill rows from the top left, drawn by the game's own renderer. Its units are pixels.
class Sheet {
public:
    Sheet(Assets& assets, int width);

    Assets& GetAssets() const { return _scene.GetAssets(); }

    /// The cell's node has its origin in the middle, and clips what is put below it.
    Node& AddCell(Vec2 size, std::string caption);
    void EndRow();

    /// False when something could not be drawn; the reason has been printed.
    bool Save(const std::filesystem::path& file);

private:
    Runtime _runtime;
    Scene _scene;
    float _width;
    /// Of the next cell's top left corner, with y down.
    Vec2 _pen;
    float _rowHeight = 0;
};
