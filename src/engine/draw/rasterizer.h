#pragma once

namespace engine {

class Image;
class Pages;
struct DrawList;

/// Paints a draw list over an opaque image by a graphics card's rules: a pixel belongs to the polygon that holds its
/// centre, and takes the nearest texel.
///
/// This stands in for SDL's software renderer, which rounds texels where it clips and frays what it rotates.
void Rasterize(const DrawList& list, const Pages& pages, Image& target);

}  // namespace engine
