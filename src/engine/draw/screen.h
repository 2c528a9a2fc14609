#pragma once

#include <string>
#include <vector>

#include "engine/draw/image.h"

namespace engine {

class Drawable;

/// Our own share of drawing a frame: makes the list of what to draw, and paints nothing.
void DrawScreen();
/// The screen as it is now, at the device's size. Needs no window, and gives the same pixels on every machine.
Image CaptureScreen();
/// Writes that to a PNG file, and says whether it could.
bool SaveScreenshot(const std::string& path);

/// Everything that a camera sees and that is neither clipped nor faded away, from back to front. Draws nothing.
std::vector<const Drawable*> VisibleDrawables();
/// Has each of those warn of its flaws (a missing glyph or picture, a text too long for its box), as drawing does.
void AuditScreen();

}  // namespace engine
