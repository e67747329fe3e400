#include "view/kit/layout/SceneObjAutoLayout.h"

#include "engine/app/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

const RegisterTypes<SceneObjAutoLayout> registered;

constexpr float kSlimAbove = 1.889f;
constexpr float kNormalAbove = 1.555f;
constexpr float kSameShapeWithin = 0.01f;

}  // namespace

void SceneObjAutoLayout::CabinLayoutElement::Describe(Type<CabinLayoutElement>& t) {
  t.Field("Obj", &CabinLayoutElement::Obj)
      .Field("WideLoc", &CabinLayoutElement::WideLoc)
      .Field("NormalLoc", &CabinLayoutElement::NormalLoc)
      .Field("SlimLoc", &CabinLayoutElement::SlimLoc);
}

void SceneObjAutoLayout::Describe(Type<SceneObjAutoLayout>& t) {
  t.Field("layoutElements", &SceneObjAutoLayout::layoutElements)
      .Method("AutoLayoutElement", &SceneObjAutoLayout::AutoLayoutElement);
}

void SceneObjAutoLayout::AutoLayoutElement() {
  const float ratio = Screen::Size().y / Screen::Size().x;
  if (isFirstAutoLayoutDone && std::abs(screenAspectRatio - ratio) < kSameShapeWithin) return;
  screenAspectRatio = ratio;
  isFirstAutoLayoutDone = true;
  for (const auto& [object, wide, normal, slim] : layoutElements) {
    SetElementLoc(*object, (ratio > kSlimAbove ? slim : ratio > kNormalAbove ? normal : wide).Get());
  }
}

void SceneObjAutoLayout::SetElementLoc(SceneObject& Obj, SceneObject* Loc) {
  if (Loc) Obj.SetParent(Loc);
  Obj.GetTransform().SetLocalScale(1.f);
  Obj.GetTransform().SetLocalPosition(Vec3(0.f));
}

}  // namespace lf
