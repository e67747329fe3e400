#include "foundation/helpers/TextureAndScreenUtility.h"

#include <filesystem>
#include <span>

#include "engine/app/Engine.h"
#include "engine/core/PerGame.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace lf::TextureAndScreenUtility {
namespace {

constexpr float kUsualScreenShape = 1.77f;  // height over width

struct LastPhoto {
  std::string path;
};

PixelRect CaptureRegion(int screenWidth, int screenHeight, int yOffset, float ratio) {
  const int width = screenHeight / screenWidth < 2 ? TruncateToInt(screenHeight / kUsualScreenShape) : screenWidth;
  const int height = TruncateToInt(ratio * width);
  yOffset = Clamp(yOffset, -screenHeight / 2, screenHeight / 2);
  return {(screenWidth - width) / 2, (screenHeight - height) / 2 + yOffset, width, height};
}

Bitmap Opaque(Bitmap picture) {
  for (Color32& pixel : std::span(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height())) {
    pixel.a = 255;
  }
  return picture;
}

Color32 ClampedPixel(const Bitmap& picture, int x, int y) {
  return picture.At(Clamp(x, 0, picture.Width() - 1), Clamp(y, 0, picture.Height() - 1));
}

Color32 SampleBilinear(const Bitmap& picture, Vec2 point) {
  point -= 0.5f;  // a pixel's colour stands at its centre
  const int x = FloorToInt(point.x);
  const int y = FloorToInt(point.y);
  const auto alongRow = [&](int row) {
    return Lerp(ClampedPixel(picture, x, row).ToColor(), ClampedPixel(picture, x + 1, row).ToColor(), point.x - x);
  };
  return Color32::From(Lerp(alongRow(y), alongRow(y + 1), point.y - y));
}

}  // namespace

const std::string& PhotoFilePath() { return PerGame<LastPhoto>().path; }

Routine ScreenShotRoutine(Callback<const Bitmap&> observer, std::string screenShotName, int yOffect, float ratio,
                          float delay, bool writeToDisk) {
  PerGame<LastPhoto>().path.clear();
  co_await Seconds(delay);
  co_await EndOfFrame();
  const Bitmap screen = Graphics::Get().CaptureScreen();
  const Bitmap shot = Opaque(screen.Cropped(CaptureRegion(screen.Width(), screen.Height(), yOffect, ratio)));
  if (writeToDisk) WriteImageToDisk(screenShotName, shot);
  observer(shot);
}

Bitmap& AddWatermark(Bitmap& background, const Bitmap& watermark, WaterMarkPosition position) {
  using enum WaterMarkPosition;
  const int left = position == RightTop || position == RightBottom ? background.Width() - watermark.Width() : 0;
  const int bottom = position == RightTop || position == LeftTop ? background.Height() - watermark.Height() : 0;
  for (int y = std::max(bottom, 0); y < std::min(bottom + watermark.Height(), background.Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + watermark.Width(), background.Width()); ++x) {
      const Color mark = watermark.At(x - left, y - bottom).ToColor();
      Color32& pixel = background.At(x, y);
      // Opaque pictures must stay opaque under a half-transparent mark.
      pixel = Color32::From(Lerp(pixel.ToColor(), mark.WithAlpha(1.f), mark.a));
    }
  }
  return background;
}

Bitmap& ScaleTextureUseMutilThread(Bitmap& src, int width, int height, FilterMode mode) {
  if (src.IsEmpty()) Throw<std::invalid_argument>("An empty picture cannot be scaled");
  Bitmap scaled(width, height);
  const Vec2 step = Vec2(src.Width(), src.Height()) / Vec2(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * step;
      scaled.At(x, y) = mode == FilterMode::Bilinear ? SampleBilinear(src, point)
                                                     : ClampedPixel(src, FloorToInt(point.x), FloorToInt(point.y));
    }
  }
  return src = std::move(scaled);
}

Bitmap ScaleTextureUseRenderTexture(const Bitmap& src, int width, int height, FilterMode mode) {
  Texture source(src);
  source.SetFilter(mode == FilterMode::Point ? TextureFilter::Point : TextureFilter::Bilinear);
  RenderTexture target(width, height);
  Graphics::Get().Copy(source, target);
  return Opaque(target.Read());
}

void WriteImageToDisk(const std::string& fileName, const Bitmap& imageOverview) {
  const std::string folder = Engine::Options().dataFolder + "/cache";
  const std::string path = folder + "/" + fileName + ".png";
  std::filesystem::create_directories(folder);
  imageOverview.WritePng(path);
  PerGame<LastPhoto>().path = path;
}

}  // namespace lf::TextureAndScreenUtility
