// The parts of the scene "DesignTest", where pictures, monsters and paths are looked at outside the game.
#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Image;

// Shows that a picture can be loaded by its address.
class AssetLoadTest : public Component {
 public:
  Ref<Image> targetImage;

  static void Describe(Type<AssetLoadTest>& t);

 private:
  void OnEnabled() override { StartRoutine(Load()); }
  Routine Load();
};

// Only holds a template for a designer to look at.
class AllMonsterPreview : public Component {
 public:
  Ref<SceneObject> previewObject;

  static void Describe(Type<AllMonsterPreview>& t);
};

// Outlines the play field and the screen around the world's origin, and marks the hero's height.
class PathCreatorHelper : public Component {
 public:
  static constexpr float sizeX = 2.1f;
  static constexpr float sizeY = 5.8f;
  static constexpr float heroY = 1.8f;

  Vec2 screenResolution{1080.f, 1920.f};
  Color lineColor{1.f, 1.f, 0.5f, 1.f};

  static void Describe(Type<PathCreatorHelper>& t);

 private:
  void OnCreated() override;
  void AddLine(Vec3 from, Vec3 to, float alpha) const;
  void AddOutline(float halfWidth, float alpha) const;
};

}  // namespace lf
