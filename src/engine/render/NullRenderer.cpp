/*
 * Stands in for a renderer where nothing is drawn: calls are accepted and do nothing, and only
 * texture ids are handed out.
 */
#include "engine/render/Renderer.h"

namespace lf {
namespace {

class NullRenderer final : public Renderer {
 public:
  bool DrawsPixels() const override { return false; }
  // Counts up from 1, so ids differ and none is 0, which PaintEffects takes as no backdrop.
  TextureId CreateTexture(int, int, int, TextureFormat) override { return ++lastId; }
  void AddPages(TextureId, int) override {}
  void DestroyTexture(TextureId) override {}
  void SetFilter(TextureId, TextureFilter) override {}
  void Upload(TextureId, int, int, int, const Bitmap&) override {}
  // The bitmap stays as the caller passed it.
  void Download(TextureId, Bitmap&) override {}
  void Draw(const DrawList&, TextureId, std::optional<Color>) override {}
  void Show(const DrawList&, const Color&, TextureId, const PixelRect&, const PixelRect&) override {}
  void Present(TextureId, const PixelRect&, const PixelRect&) override {}

 private:
  TextureId lastId = 0;
};

}  // namespace

std::shared_ptr<Renderer> MakeNullRenderer() { return std::make_shared<NullRenderer>(); }

}  // namespace lf
