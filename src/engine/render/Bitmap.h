// A picture in main memory: what is uploaded to a texture, read back from one, or written as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  }
  static uint8_t ToByte(float value) {
    return value > 0.f ? (value < 1.f ? static_cast<uint8_t>(value * 255.f + 0.5f) : 255) : 0;  // NaN gives 0
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;
};

// Whole pixels, counted from the lower left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The origin is the lower left corner. Alpha is straight (not premultiplied) unless a function says otherwise.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {});

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32* Data() { return pixels.data(); }
  const Color32* Data() const { return pixels.data(); }

  // What lies outside this picture is transparent in the copy.
  Bitmap Cropped(const PixelRect& area) const;
  void Premultiply();
  void Unpremultiply();

  // These throw std::runtime_error with the reason.
  std::string ToPng() const;
  void WritePng(const std::string& path) const;
  static Bitmap FromPng(const std::string& png);
  static Bitmap FromSvg(const std::string& svg);

 private:
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace lf
