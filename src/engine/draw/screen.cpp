/*
 * Points the shared Renderer at the whole screen and works from what it then holds: a capture
 * rasterizes the renderer's canvas into an Image, and an audit asks the renderer which drawables
 * are visible.
 */
#include "engine/draw/screen.h"

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/draw/drawable.h"
#include "engine/draw/rasterizer.h"
#include "engine/draw/renderer.h"

namespace engine {

void DrawScreen() {
    Instances::Of<Renderer>().Draw({{0, 0}, Environment::Get().screenSize});
}

Image CaptureScreen() {
    // Must come first, because the list rasterized below is the one that this call makes.
    DrawScreen();
    const Vec2 size = Environment::Get().screenSize;
    Renderer& renderer = Instances::Of<Renderer>();
    Image image(ToInt(size.x), ToInt(size.y), kBACKDROP);
    Rasterize(renderer.GetCanvas().List(), renderer.GetCanvas().GetPages(), image);
    return image;
}

bool SaveScreenshot(const std::string& path) {
    return CaptureScreen().SavePng(path);
}

std::vector<const Drawable*> VisibleDrawables() {
    return Instances::Of<Renderer>().Visible();
}

void AuditScreen() {
    for (const Drawable* drawable : VisibleDrawables()) drawable->Audit();
}

}  // namespace engine
