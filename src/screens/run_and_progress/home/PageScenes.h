// What the pages "Cabin" and "StarDust" have in the world. Each scene is switched on only around its page.
#pragma once

#include <vector>

#include "foundation/SceneSingleton.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class SpriteRenderer;
class WorldText;

class CabinController : public SceneSingleton<CabinController> {
 public:
  // Something that stands elsewhere on a wide or a slim screen. Each anchor is optional.
  struct CabinLayoutElement {
    Ref<SceneObject> Obj;
    Ref<SceneObject> WideLoc;
    Ref<SceneObject> NormalLoc;
    Ref<SceneObject> SlimLoc;

    static void Describe(Type<CabinLayoutElement>& t);
  };

  Ref<SceneObject> root;
  std::vector<CabinLayoutElement> layoutElements;
  // Of the sections from the second on.
  std::vector<Ref<WorldText>> titleText;
  std::vector<Ref<SpriteRenderer>> titleBG;

  static void Describe(Type<CabinController>& t);
  void AutoLayoutElement();
  static void SetElementLoc(SceneObject& obj, SceneObject* loc);

 protected:
  void OnStarted() override;

 private:
  float screenAspectRatio = 1.778f;  // height over width, at the latest layout
  bool isFirstAutoLayoutDone = false;
};

// Covers the stone slots of the cabin that the character does not have.
class CabinStone : public SceneSingleton<CabinStone> {
 public:
  std::vector<Ref<SceneObject>> slots;

  static void Describe(Type<CabinStone>& t);
  void RefreshView();
};

class StarDustController : public SceneSingleton<StarDustController> {
 public:
  Ref<SceneObject> root;

  static void Describe(Type<StarDustController>& t);

 protected:
  void OnStarted() override;
};

// These two only mark the generator, in the cabin's scene and on its page.
class CabinGenerator : public Component {};
class UI_CabinGenerator : public ViewElementLifeCycle {};

}  // namespace lf
