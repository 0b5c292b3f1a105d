#pragma once

#include "engine/graphics/DrawList.h"

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

/// Draws scenes with an SDL renderer, which must outlive it. The caller presents the result.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);

    /// For drawing in real time: large pictures are then rasterised by these, which must outlive the renderer.
    /// A large raster then reaches its texture over several frames, so that no frame waits long for the upload.
    void UseWorkers(Workers& workers);

    /// Clears the whole output to `barColor`, then draws the scenes in order. Each one's canvas fills `viewport`.
    void Draw(const std::vector<const Scene*>& scenes, const PixelRect& viewport, Color barColor = Black) {
        Prepare(scenes, viewport);
        Paint(barColor);
    }
    /// The two halves of `Draw`: the quads and the textures they need, and then the graphics card's part.
    void Prepare(const std::vector<const Scene*>& scenes, const PixelRect& viewport);
    void Paint(Color barColor = Black);

    /// The whole output, between `Draw` and presenting it.
    Bitmap ReadPixels() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const { ReadPixels().SavePng(file); }

    /// Of the last frame.
    int DrawCalls() const { return static_cast<int>(_list.Batches().size()); }
    int Quads() const { return _list.Quads(); }
    const DrawList& List() const { return _list; }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    void UpdateTextures();
    /// The next `rows` of it, or what is left.
    static void UploadRows(SDL_Texture* texture, Atlas::Upload& upload, int rows);
    /// Such a batch needs no blending, which saves much when it is a scenery that fills the screen.
    bool IsOpaque(const DrawList::Batch& batch) const;
    void Submit(const DrawList::Batch& batch);

    SDL_Renderer* _renderer;
    DrawList _list;
    /// By atlas page.
    std::map<int, Texture> _textures;
    bool _pacesUploads = false;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> _indices;
};
