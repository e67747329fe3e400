/*
 * Moves pictures between plain RGBA memory and SDL surfaces, and does the pixel arithmetic on
 * them. Decoding and encoding both pass through a surface in RGBA byte order, which matches the
 * layout of Color32, so whole rows are copied as bytes. The order of the rows is turned over on
 * the way, since a Bitmap starts at the bottom.
 */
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
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(const std::string& failure) { throw std::runtime_error(failure + ": " + SDL_GetError()); }

Surface Checked(SDL_Surface* surface, const std::string& failure) {
  if (!surface) Fail(failure);
  return {surface, SDL_FreeSurface};
}

// Surfaces count their rows from the top.
std::byte* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::byte*>(surface.pixels) + static_cast<ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Surface ToSurface(const Bitmap& bitmap, const std::string& failure) {
  // SDL has no error to report for this case, so it throws with a reason of its own.
  if (bitmap.IsEmpty()) throw std::runtime_error(failure + ": the picture is empty");
  Surface surface =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32), failure);
  // Row by row, because a surface's pitch may be larger than its width in bytes.
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::memcpy(RowFromBottom(*surface, y), &bitmap.At(0, y), bitmap.Width() * sizeof(Color32));
  }
  return surface;
}

Bitmap Decode(const std::string& file, SDL_Surface* (*load)(SDL_RWops*), const std::string& failure) {
  const Stream source(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  // A stream that could not be opened ends in the same exception as a failed decode.
  Surface surface = Checked(source ? load(source.get()) : nullptr, failure);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
  }
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.Width() * sizeof(Color32));
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A picture cannot have a negative size");
  // The cast comes first so that the product is not computed in int. If either side is 0, there
  // are no pixels and IsEmpty() holds.
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  Bitmap copy(area.width, area.height);
  // Visits only the overlap: with x = -1 and width 3 over a picture 4 wide, columns 0 and 1 land
  // in 1 and 2, and column 0 keeps the transparent fill.
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
      copy.At(x - area.x, y - area.y) = At(x, y);
    }
  }
  return copy;
}

void Bitmap::Premultiply() {
  for (Color32& pixel : pixels) {
    const unsigned alpha = pixel.a;
    if (alpha == 255) continue;
    // The channel times alpha over 255, rounded to nearest: the same as (product + 127) / 255 for every product of
    // two bytes, without the division, which took a large picture milliseconds.
    const auto scaled = [alpha](uint8_t channel) {
      // For channel 200 and alpha 128, product is 25728, and (25728 + 100) >> 8 gives 100.
      const unsigned product = channel * alpha + 128;
      return static_cast<uint8_t>((product + (product >> 8)) >> 8);
    };
    pixel.r = scaled(pixel.r);
    pixel.g = scaled(pixel.g);
    pixel.b = scaled(pixel.b);
  }
}

void Bitmap::Unpremultiply() {
  for (Color32& pixel : pixels) {
    if (pixel.a == 255 || pixel.a == 0) continue;
    // Premultiplying loses precision: 200 at alpha 128 became 100 and comes back as 199. A channel
    // above its alpha would pass 255, hence the limit.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
}

std::string Bitmap::ToPng() const {
  const std::string failure = "Cannot encode the picture";
  const Surface surface = ToSurface(*this, failure);
  // Pixels that do not compress at all still fit, with the format's own overhead.
  std::string png(pixels.size() * sizeof(Color32) * 9 / 8 + height + 4096, '\0');
  const Stream target(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  if (!target || IMG_SavePNG_RW(surface.get(), target.get(), /*freedst=*/0) != 0) Fail(failure);
  // The stream's position after writing is the length of the PNG; the rest of the buffer is cut
  // off.
  png.resize(SDL_RWtell(target.get()));
  return png;
}

void Bitmap::WritePng(const std::string& path) const {
  const std::string failure = "Cannot write " + path;
  if (IMG_SavePNG(ToSurface(*this, failure).get(), path.c_str()) != 0) Fail(failure);
}

Bitmap Bitmap::FromPng(const std::string& png) { return Decode(png, IMG_LoadPNG_RW, "Cannot decode the picture"); }

Bitmap Bitmap::FromSvg(const std::string& svg) { return Decode(svg, IMG_LoadSVG_RW, "Cannot rasterise the picture"); }

}  // namespace lf
