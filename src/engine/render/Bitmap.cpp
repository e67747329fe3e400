#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace lf {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface, const std::string& failure) {
  if (!surface) throw std::runtime_error(failure + ": " + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Surfaces count their rows from the top.
std::byte* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A picture cannot have a negative size");
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  Bitmap copy(area.width, area.height);
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
      copy.At(x - area.x, y - area.y) = At(x, y);
    }
  }
  return copy;
}

void Bitmap::Premultiply() {
  for (Color32& pixel : pixels) {
    if (pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Bitmap::Unpremultiply() {
  for (Color32& pixel : pixels) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
}

void Bitmap::WritePng(const std::string& path) const {
  const std::string failure = "Cannot write " + path;
  if (IsEmpty()) throw std::runtime_error(failure + ": the picture is empty");
  const Surface surface =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), failure);
  for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), width * sizeof(Color32));
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(failure + ": " + SDL_GetError());
}

Bitmap Bitmap::FromSvg(const std::string& svg) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* loaded = source ? IMG_LoadSVG_RW(source) : nullptr;
  if (source) SDL_RWclose(source);
  const Surface surface = Checked(loaded, "Cannot rasterise the picture");

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Color32));
  }
  return bitmap;
}

}  // namespace lf
