// A background, 400 sprites and 30 labels at 720 × 1280, against the same picture sent straight to SDL from vertices
// that are ready. The ratio should stay at or below 1.2, and the calls at or below 10.

#include <SDL.h>

#include "compare.h"
#include "engine/draw/camera.h"
#include "engine/draw/rasterizer.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sdl_painter.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/picture.h"
#include "widgets/sprite.h"

using namespace widgets;

namespace {

constexpr int kSPRITES = 400, kLABELS = 30;
constexpr Rect kVIEWPORT{{0, 0}, kDESIGN_SCREEN};

/// Every sprite and label is a sheet at a depth of its own, as units and their numbers are.
void BuildScene() {
    Node& root = Node::Create("root");
    root.SetLocalScale(Vec2{1 / kDESIGN_UNITS_PER_WORLD_UNIT});
    root.AddComponent<Camera>();
    Picture& background = root.AddComponent<Picture>();
    background.texture = std::make_shared<Texture>("grass", Image(240, 427, {0x58, 0xb9, 0x47, 0xff}));
    background.size = kDESIGN_SCREEN;

    RandomStream random(1);
    const auto place = [&]() -> Node& {
        Node& node = Node::Create("thing", &root);
        node.SetLocalPosition({random.Float(-300, 300), random.Float(-600, 600)});
        node.AddComponent<Panel>().depth = random.Int(50, 149);
        return node;
    };
    const char* const names[] = {"star_on", "glyph_gear", "badge_alert", "checkbox_on"};
    for (int i = 0; i < kSPRITES; ++i) {
        Sprite& sprite = place().AddComponent<Sprite>();
        sprite.atlas = Resources::Load<Atlas>("Atlas/Common");
        sprite.sprite = names[i % std::size(names)];
    }
    for (int i = 0; i < kLABELS; ++i) place().AddComponent<Label>().text = std::to_string(random.Int(10, 99999));
}

/// SDL's renderer on a picture in memory, with the scene's finished geometry at hand.
class StraightToSdl {
public:
    StraightToSdl() {
        Renderer once;
        once.Draw(kVIEWPORT);
        const Pages::Page& page = once.GetCanvas().GetPages()[0];
        Image square = page.image;
        square.Extend(page.side);
        m_Texture.reset(SDL_CreateTextureFromSurface(m_Sdl.get(), SurfaceOver(square).get()));

        const DrawList& list = once.GetCanvas().List();
        for (const auto& [x, y, color, u, v] : list.vertices)
            m_Vertices.push_back({{x, y}, {color.r, color.g, color.b, color.a}, {u, v}});
        for (const DrawList::Polygon& quad : list.polygons) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(quad.first + corner);
        }
    }

    SDL_Renderer& Sdl() { return *m_Sdl; }

    void operator()() {
        SDL_RenderGeometry(m_Sdl.get(), m_Texture.get(), m_Vertices.data(), m_Vertices.size(), m_Indices.data(),
                           m_Indices.size());
        SDL_RenderFlush(m_Sdl.get());
    }

private:
    Image m_Target{ToInt(kDESIGN_SCREEN.x), ToInt(kDESIGN_SCREEN.y)};
    SdlHandle<SDL_Surface> m_Surface = SurfaceOver(m_Target);
    SdlHandle<SDL_Renderer> m_Sdl{SDL_CreateSoftwareRenderer(m_Surface.get())};
    SdlHandle<SDL_Texture> m_Texture;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
};

/// The way that a window with a graphics card goes.
void draw(benchmark::State& state) {
    Engine engine(BenchEnvironment());
    BuildScene();
    StraightToSdl bare;
    Renderer renderer;
    SdlPainter painter(bare.Sdl());
    const auto ours = [&] {
        renderer.Draw(kVIEWPORT);
        state.counters["draw_calls"] = painter.Paint(renderer.GetCanvas().List(), renderer.GetCanvas().GetPages());
        SDL_RenderFlush(&bare.Sdl());
    };
    Compare(state, ours, bare);
}

/// The way that a screenshot goes, and a window without one.
void draw_in_memory(benchmark::State& state) {
    Engine engine(BenchEnvironment());
    BuildScene();
    StraightToSdl bare;
    Renderer renderer;
    Image target(ToInt(kDESIGN_SCREEN.x), ToInt(kDESIGN_SCREEN.y));
    const auto ours = [&] {
        renderer.Draw(kVIEWPORT);
        Rasterize(renderer.GetCanvas().List(), renderer.GetCanvas().GetPages(), target);
    };
    Compare(state, ours, bare);
}

/// What is left to the processor when a graphics card paints.
void draw_list_only(benchmark::State& state) {
    Engine engine(BenchEnvironment());
    BuildScene();
    Renderer renderer;
    for (auto _ : state) renderer.Draw(kVIEWPORT);
}

BENCHMARK(draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_in_memory)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_list_only)->Unit(benchmark::kMicrosecond);

}  // namespace
