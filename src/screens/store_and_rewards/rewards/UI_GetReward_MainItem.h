// The prize in the middle of the reward page: a picture with its amount, or the figure of a stone or a chest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/chests/ChestSetting.h"
#include "engine/animation/Curve.h"
#include "engine/tween/Tween.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class CanvasGroup;
class Figure;
class FigureData;
class Image;
class Localize;
class ParticleSystem;
class Text;
class UiGradient;

class UI_GetReward_MainItem : public Component, public IViewElementInjectable {
 public:
  using Stone = std::shared_ptr<StoneStatus>;

  Ref<SceneObject> rootObject;
  Ref<Image> prizeItemImage;
  // Each of these two has a CanvasGroup, and a Figure on or below it.
  Ref<SceneObject> stoneItem;
  Ref<SceneObject> chestItem;
  Ref<Localize> nameText;
  Ref<Text> subText;
  std::vector<Ref<ParticleSystem>> effects;  // played with every prize
  Ref<Image> Light;
  Curve LightCurve;
  Ref<Image> textBG;
  Ref<SceneObject> progressBar;  // optional
  Ref<ViewElement> clckTip;
  Ref<UiGradient> rankDisplayGradient;
  Ref<ParticleSystem> stone_rank_glow_par;
  std::vector<Color> stone_rank_glow_color;  // by rank level
  Ref<ParticleSystem> dissolveParticle;
  Ref<ParticleSystem> playEnhenceParticle;

  static UI_GetReward_MainItem& Get();
  static void Describe(Type<UI_GetReward_MainItem>& t);
  // The stone's rank over a remark in small letters.
  static std::string RankSubtitle(const StoneStatus& stone, const std::string& remarkTerm);

  void ResetView();
  // Gives the picture's entrance, which ShowImage waits for.
  Tween ShowImageItem(std::shared_ptr<Sprite> icon, int amount, const std::string& title);
  Routine ShowImage(std::shared_ptr<Sprite> icon, int amount, std::string title);

  // These wait for a press. `OnShowSkeleton` is called as the stone appears.
  Routine ShowStone(Stone stone, Callback<> OnShowSkeleton, std::string subTitle);
  Routine ShowStoneOverride(Stone current, Stone old, Callback<> OnShowSkeleton);
  Routine ShowStoneBreakDown(Stone stone, Callback<> OnShowSkeleton);
  // `current` counts from 1 to `max`.
  Routine ShowChest(ChestSetting::ChestSettingDetail chest, Ref<FigureData> data, int current, int max);

  void ShowRankView(bool isShow);
  void SetStoneRank(const StoneStatus& stone, const std::string& title, const std::string& subTitle);
  void PlayDissolveParticle();
  void PlayEnhenceParticle();

 protected:
  void OnCreated() override;

 private:
  void Reveal(SceneObject& item, const std::string& title, const std::string& subTitle);
  Figure& ShowSkeleton(SceneObject& item, Ref<FigureData> data, const std::string& skin, const std::string& title,
                       const std::string& subTitle);
  void PaintRank(const StoneStatus& stone);

  Tween entrance;
};

}  // namespace lf
