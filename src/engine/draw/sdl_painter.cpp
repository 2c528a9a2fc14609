/*
 * Brings the textures on the graphics card up to date with the pages, then turns the draw list
 * into indexed triangles and sends them to SDL. Textures are kept between calls and matched to
 * pages by index. The index buffer is a member too, so its memory is reused from run to run.
 */
#include "engine/draw/sdl_painter.h"

#include <algorithm>

#include <SDL.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/pages.h"

namespace engine {

int SdlPainter::Paint(const DrawList& list, Pages& pages) {
    // Comes before any drawing, since the loop below looks up a texture by page number.
    Upload(pages);

    int calls = 0;
    for (auto polygon = list.polygons.begin(); polygon != list.polygons.end(); ++calls) {
        const int page = polygon->page;
        const int base = polygon->first;
        int vertexCount = 0;
        m_Indices.clear();
        // Each polygon becomes a fan around its first corner, with indices counted from the start
        // of the run. Two quads give 0 1 2, 0 2 3 and then 4 5 6, 4 6 7. This relies on the
        // vertices of a run lying one after another in the list.
        for (; polygon != list.polygons.end() && polygon->page == page; ++polygon) {
            for (int i = 1; i + 1 < polygon->count; ++i) {
                m_Indices.insert(m_Indices.end(), {vertexCount, vertexCount + i, vertexCount + i + 1});
            }
            vertexCount += polygon->count;
        }

        // The colours are handed to SDL in place, through a cast, with a whole Vertex as the
        // stride.
        static_assert(sizeof(Pixel) == sizeof(SDL_Color));
        const Vertex& first = list.vertices[base];
        SDL_RenderGeometryRaw(&m_Renderer, m_Textures[page].texture.get(), &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                              sizeof(Vertex), vertexCount, m_Indices.data(), static_cast<int>(m_Indices.size()),
                              sizeof(int));
    }
    return calls;
}

void SdlPainter::Upload(Pages& pages) {
    // New entries start with side 0, so their pages are uploaded whole below. The same happens to
    // every page after ForgetTextures.
    m_Textures.resize(pages.Count());
    for (int index = 0; index < pages.Count(); ++index) {
        const Pages::Page& page = pages[index];
        auto& [texture, side] = m_Textures[index];
        const auto upload = [&, &texture = texture](int left, int top, int right, int bottom) {
            const SDL_Rect area{left, top, right - left, bottom - top};
            // The pitch is that of the whole page, which lets SDL step from row to row of a
            // narrower area.
            SDL_UpdateTexture(texture.get(), &area, page.image.Row(top) + left, page.image.BytesPerRow());
        };
        if (side != page.side) {
            side = page.side;
            texture.reset(SDL_CreateTexture(&m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side));
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
            upload(0, 0, side, page.image.Height());
        } else {
            // With the gap all round, where the card may still have what the page held before it was cleared.
            constexpr int kGAP = Pages::kGAP;
            for (const auto& [_, x, y, width, height] : page.changed) {
                upload(std::max(x - kGAP, 0), std::max(y - kGAP, 0), x + width + kGAP, y + height + kGAP);
            }
        }
        pages.MarkUploaded(index);
    }
}

}  // namespace engine
