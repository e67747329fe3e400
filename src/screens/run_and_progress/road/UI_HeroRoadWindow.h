// The hero road's page: the chapters from the last at the top down to the first, each area under its banner. Fog lies
// over the areas ahead, and is seen to lift the first time after a new one is reached.
#pragma once

#include <map>

#include "engine/tween/Tween.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class IMainChapterData;
class ParticleSystem;
class ReferenceLinker;
class ScrollView;
class UI_HeroRoadRow;
class UI_TabControl;
class ViewElementGroup;

class UI_HeroRoadWindow : public Component, public IViewElementLifeCycle {
 public:
  static void Describe(Type<UI_HeroRoadWindow>& t);

  void OnStartShow() override;

 protected:
  void OnCreated() override;

 private:
  void Init();
  void GenerateChapterTab(const IMainChapterData& firstChapter);
  void GenerateRow(const std::shared_ptr<IMainChapterData>& chapter, int index);
  void ShowGroup(int index);
  void RefreshTabs();
  Routine RefreshView(int index);
  Routine PlayFogMoveAnimation(int groupId);
  Routine RebuildLayout();
  // Brings `target` to the middle of the view, or `offset` units below it.
  Tween ScrollToCurrent(const RectTransform& target, float offset, float seconds);
  // The scroller's position that brings `target` to the middle of the view.
  float PositionOf(const RectTransform& target) const;
  void onScroll(Vec2 position);

  Ref<UI_TabControl> tabControl;
  std::vector<Ref<ViewElementGroup>> viewElementGroups;  // one for each tab
  Ref<SceneObject> normalContentRoot;
  Ref<UI_HeroRoadRow> normalTab;
  Ref<UI_HeroRoadRow> bossTab;
  Ref<ReferenceLinker> chapterTab;
  Ref<Button> FreeHintBtn;  // leads back to the frontier
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> loc_top;
  Ref<SceneObject> loc_bottom;
  Ref<SceneObject> arrorUp;
  Ref<SceneObject> arrorDown;
  float offectY = -560.f;  // from the banner of a newly reached area to the middle of the view
  Ref<ParticleSystem> FogMoveParticle;

  std::map<std::string, Ref<RectTransform>> subChapterRow;  // by chapter id
  std::map<int, Ref<ReferenceLinker>> chapterRow;           // by environment group
  Ref<RectTransform> currentChapterRow;
  float frontierPosition = 0.f;  // of the scroller
};

// Moves a layer of the road's fog against the scrolling, which gives it depth.
class UI_HeroRoadFogLayer : public Component {
 public:
  static void Describe(Type<UI_HeroRoadFogLayer>& t);

 private:
  void OnFrame() override;

  Vec2 drift{0.f};  // over the whole length of the road
};

}  // namespace lf
