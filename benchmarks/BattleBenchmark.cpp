// A real battle that is kept at N living units, half on each side, at 540 x 960.

#include "engine/graphics/Renderer.h"
#include "engine/platform/Window.h"
#include "game/battle/level/LevelViewController.h"
#include "game/signals/AdsSignals.h"
#include "game/signals/BattleSignals.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/SaveEdits.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr glm::ivec2 Pixels{540, 960};
constexpr PixelRect Screen{0, 0, Pixels.x, Pixels.y};

PlaytestOptions PastTheLessons() {
    PlaytestOptions options{.launch = {.size = Pixels}};
    SaveData save = NewGameSave(ASSETS_DIR);
    MakeVeteran(save, options.clock);
    options.stored[SaveLoadService::SavesKey] = TextOf(save);
    return options;
}

class Battle {
public:
    explicit Battle(const benchmark::State& state) : _unitsPerSide(state.range(0) / 2) {
        constexpr float Unbreakable = 1e9f;
        SceneInstaller& game = _playtest.Game();
        _playtest.Wait(5);
        _playtest.Tap("PlayButton");
        _playtest.Wait(4);
        if (!game.sharedData.InGame)
            throw std::runtime_error("The battle did not start");
        game.signalBus.Fire(MeatRewardAddSignal{1'000'000});
        Level().View().PlayerBase().UpdateBaseHealthOnUpgrade({Unbreakable});
        Level().View().EnemyBase().UpdateBaseHealthOnUpgrade({Unbreakable});
        for (int frame = 0; frame < 600; ++frame)
            Step();
    }

    /// Each side replaces one of its fallen per frame, so some are always walking up while others fight.
    void Step() {
        SceneInstaller& game = _playtest.Game();
        const std::vector<int>& ids = game.sharedData.CurStage().characters;
        const int id = ids[_frame++ % ids.size()];
        if (Level().ActivePlayerCharacters().size() < _unitsPerSide)
            game.signalBus.Fire(SpawnCharacterSignal{game.content.characters.GetCharacterData(id, 0)});
        if (Level().ActiveEnemyCharacters().size() < _unitsPerSide)
            Level().SpawnEnemy(id, 1);
        _playtest.Step();
    }

    const Scene& GetScene() { return _playtest.Game().scene; }

private:
    LevelViewController& Level() { return *_playtest.Game().sharedData.LevelController; }

    Playtest _playtest{PastTheLessons()};
    std::size_t _unitsPerSide;
    std::size_t _frame = 0;
};

/// Enough for the level's art to have been warmed up.
constexpr int WarmUpFrames = 120;

/// The step, and the building of the draw list.
void Frame(benchmark::State& state) {
    Battle battle(state);
    DrawList list;
    const auto frame = [&] {
        battle.Step();
        list.Clear();
        list.Add(battle.GetScene(), Screen);
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    state.counters["quads"] = list.Quads();
}

/// A battle and a renderer that has its art.
struct DrawnBattle {
    explicit DrawnBattle(const benchmark::State& state) : battle(state) {
        for (int i = 0; i < WarmUpFrames; ++i) {
            battle.Step();
            Draw();
        }
    }

    void Draw() { renderer.Draw({&battle.GetScene()}, Screen); }

    Battle battle;
    Window window = Window::Offscreen(Pixels);
    Renderer renderer{window.GetRenderer()};
};

/// One frame drawn and read back.
void Draw(benchmark::State& state) {
    DrawnBattle drawn(state);
    for ([[maybe_unused]] auto iteration : state) {
        drawn.Draw();
        benchmark::DoNotOptimize(drawn.renderer.ReadPixels());
    }
    state.counters["quads"] = drawn.renderer.Quads();
    state.counters["drawCalls"] = drawn.renderer.DrawCalls();
}

/// Bare SDL drawing the same quads from one texture in one call, and reading back.
void DrawFloor(benchmark::State& state) {
    DrawnBattle drawn(state);
    SDL_Renderer* sdl = drawn.window.GetRenderer();
    std::vector<SDL_Vertex> vertices;
    for (const auto& [position, color, uv] : drawn.renderer.List().Vertices())
        vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    std::vector<int> indices;
    for (int quad = 0; quad < drawn.renderer.Quads(); ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);

    constexpr int Side = 2048;
    const std::vector<Uint32> texels(Side * Side, 0xc0c0c0c0);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Side, Side);
    SDL_UpdateTexture(texture, nullptr, texels.data(), Side * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<Uint32> pixels(Pixels.x * Pixels.y);
    const auto draw = [&] {
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), std::ssize(vertices), indices.data(), std::ssize(indices));
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Pixels.x * sizeof(Uint32));
    };
    draw();
    for ([[maybe_unused]] auto iteration : state)
        draw();
    SDL_DestroyTexture(texture);
}

/// The step alone, as in a headless run.
void Step(benchmark::State& state) {
    Battle battle(state);
    for ([[maybe_unused]] auto iteration : state)
        battle.Step();
}

void Crowds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// The number of frames is fixed, as remains pile up for as long as a battle lasts.
BENCHMARK(Frame)->Apply(Crowds)->Iterations(600);
BENCHMARK(Draw)->Apply(Crowds)->Iterations(60);
BENCHMARK(DrawFloor)->Apply(Crowds)->Iterations(60);
BENCHMARK(Step)->Arg(16)->Unit(benchmark::kMicrosecond)->Iterations(3600);

} // namespace
