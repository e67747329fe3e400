#include "engine/render/Blur.h"

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

struct Sample {
  float offset;
  float weight;  // in 255ths, so that they add up exactly in the vertex colours
};
constexpr Sample kBell[] = {{-2.f, 16.f}, {-1.f, 64.f}, {0.f, 95.f}, {1.f, 64.f}, {2.f, 16.f}};

// Adds shifted, dimmed copies of the source, which needs no shader of its own. `step` is in pixels.
void Smear(const Texture& source, Texture& destination, Vec2 step, DrawList& list) {
  list.Begin(destination.Width(), destination.Height());
  list.SetPaint({.additive = 1.f});
  for (const Sample& sample : kBell) {
    const TextureRegion shifted = source.Whole().Part({step * sample.offset / list.Size(), {1.f, 1.f}});
    list.AddQuad(shifted, CornersOf({{}, list.Size()}), Color::White().WithAlpha(sample.weight / 255.f));
  }
  Graphics::Get().GetRenderer()->Draw(list, destination.Id(), Color::Black());
}

// Makes the smaller picture from four taps around each of its pixels, `offset` pixels of the source away along both
// axes, so that what a plain copy would pass over still counts.
void DownSample(const Texture& source, Texture& destination, float offset, DrawList& list) {
  constexpr Vec2 kCorners[] = {{-1.f, -1.f}, {1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}};
  constexpr float kWeights[] = {64.f, 64.f, 64.f, 63.f};
  list.Begin(destination.Width(), destination.Height());
  list.SetPaint({.additive = 1.f});
  const Vec2 shift = Vec2(offset) / Vec2(float(source.Width()), float(source.Height()));
  for (size_t tap = 0; tap < std::size(kCorners); ++tap) {
    const TextureRegion shifted = source.Whole().Part({kCorners[tap] * shift, {1.f, 1.f}});
    list.AddQuad(shifted, CornersOf({{}, list.Size()}), Color::White().WithAlpha(kWeights[tap] / 255.f));
  }
  Graphics::Get().GetRenderer()->Draw(list, destination.Id(), Color::Black());
}

}  // namespace

void Blur(const Texture& source, Texture& destination, const BlurSettings& settings) {
  const int halvings = Clamp(settings.halvings, 0, 16);
  Texture small(std::max(1, source.Width() >> halvings), std::max(1, source.Height() >> halvings));
  Texture halfway(small.Width(), small.Height());
  // The first pass reaches as far as the down-sampling.
  const float firstStep = settings.spread / float(1 << halvings);

  DrawList list;
  DownSample(source, small, firstStep, list);
  for (int pass = 0; pass < settings.passes; ++pass) {
    const float step = firstStep + float(pass);
    Smear(small, halfway, {step, 0.f}, list);
    Smear(halfway, small, {0.f, step}, list);
  }
  Graphics::Get().Copy(small, destination);
}

}  // namespace lf
