// Moves objects to one of three prepared spots, by the shape of the screen.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class SceneObjAutoLayout : public Component {
 public:
  struct CabinLayoutElement {
    Ref<SceneObject> Obj;
    // Where a spot is missing, the object keeps its parent.
    Ref<SceneObject> WideLoc;
    Ref<SceneObject> NormalLoc;
    Ref<SceneObject> SlimLoc;

    static void Describe(Type<CabinLayoutElement>& t);
  };

  std::vector<CabinLayoutElement> layoutElements;

  // Does nothing while the screen keeps its shape.
  void AutoLayoutElement();
  static void SetElementLoc(SceneObject& Obj, SceneObject* Loc);

  static void Describe(Type<SceneObjAutoLayout>& t);

 private:
  float screenAspectRatio = 1.778f;  // height over width
  bool isFirstAutoLayoutDone = false;
};

}  // namespace lf
