/*
 * Draws design aids into a test scene: a picture loaded by address, a held template object, and
 * outlines of the play field and the screen. The outlines are made once, when PathCreatorHelper is
 * created, so later changes to its resolution or colour move nothing already drawn.
 */
#include "devtools/DesignAids.h"

#include "engine/reflect/Type.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<AssetLoadTest, AllMonsterPreview, PathCreatorHelper> registered;

constexpr float kLineWidth = 0.1f;

}  // namespace

void AssetLoadTest::Describe(Type<AssetLoadTest>& t) { t.Field("targetImage", &AssetLoadTest::targetImage); }

Routine AssetLoadTest::Load() {
  // Loading starts one frame after the component was enabled.
  co_await NextFrame();
  targetImage->SetSprite(Sprite::Load("Test_A"));
}

void AllMonsterPreview::Describe(Type<AllMonsterPreview>& t) {
  t.Field("previewObject", &AllMonsterPreview::previewObject);
}

void PathCreatorHelper::Describe(Type<PathCreatorHelper>& t) {
  t.Field("screenResolution", &PathCreatorHelper::screenResolution).Field("lineColor", &PathCreatorHelper::lineColor);
}

void PathCreatorHelper::OnCreated() {
  // Half the screen's width in world units, with sizeY as its half height: 1080 / 1920 * 5.8 gives
  // 3.2625. A screen narrower than the field falls back to sizeX, so the outer outline never lies
  // inside the inner one.
  const float halfScreen = std::max(screenResolution.x / screenResolution.y * sizeY, sizeX);
  AddOutline(sizeX, 0.15f);
  AddOutline(halfScreen, 0.5f);
  AddLine({-halfScreen, heroY, 0.f}, {halfScreen, heroY, 0.f}, 0.3f);
}

void PathCreatorHelper::AddLine(Vec3 from, Vec3 to, float alpha) const {
  LineRenderer& line = *Object().AddComponent<LineRenderer>();
  line.points = {from, to};
  line.width = kLineWidth;
  line.color = lineColor.WithAlpha(alpha);
}

void PathCreatorHelper::AddOutline(float halfWidth, float alpha) const {
  // Each pass adds one upright and one level edge, so two passes close the rectangle.
  for (const float side : {-1.f, 1.f}) {
    AddLine({side * halfWidth, -sizeY, 0.f}, {side * halfWidth, sizeY, 0.f}, alpha);
    AddLine({-halfWidth, side * sizeY, 0.f}, {halfWidth, side * sizeY, 0.f}, alpha);
  }
}

}  // namespace lf
