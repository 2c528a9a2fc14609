#pragma once

#include <vector>

#include "engine/draw/sdl_handle.h"

namespace engine {

class Pages;
struct DrawList;

/// Sends draw lists to an SDL renderer, with one call for each run of polygons that share a page.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    /// Returns the number of draw calls that it took.
    int Paint(const DrawList& list, Pages& pages);
    /// For when the graphics card has lost them.
    void ForgetTextures() { m_Textures.clear(); }

private:
    struct PageTexture {
        SdlHandle<SDL_Texture> texture;
        int side = 0;
    };

    void Upload(Pages& pages);

    SDL_Renderer& m_Renderer;
    std::vector<PageTexture> m_Textures;
    std::vector<int> m_Indices;
};

}  // namespace engine
