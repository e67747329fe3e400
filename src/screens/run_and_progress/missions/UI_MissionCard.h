// One card of the mission board: what to do, how far it has come, its prize, and the button that claims it.
#pragma once

#include "economy/prizes/Prize.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/Localization.h"
#include "view/design/ViewBindings.h"

namespace lf {

class Button;
class Image;
class Localize;
class ParticleSystem;
class RectMask;
class Slider;
class Text;

class UI_MissionCard : public Component {
 public:
  // In progress, claimable, done.
  enum class CardType { Achievement, AchievementReward, AchievementComplete };

  Callback<> OnGetPrizeClick;

  static void Describe(Type<UI_MissionCard>& t);

  void SetCardType(CardType type);
  void SetDes(const std::string& term, const TextParameters& parameters);
  void SetPrize(const MixedPrize& prize);
  // The progress and its target.
  void SetProgress(std::pair<int, int> progress);
  Vec3 GetPrizePosition() const;

 private:
  void GetPrize();
  Routine PlayCompleteEffect();

  Vec2 normalSize{110.f};
  Vec2 chestSize{220.f};
  Ref<Image> prizeIcon;
  Ref<Text> prizeText;
  Ref<Button> prizeBtn;
  Ref<Localize> desText;
  Ref<RectMask> mask2D;  // keeps the sparks of a claim on the card
  Ref<ParticleSystem> completeParticle;
  ViewOverrideList achievementOverride;
  ViewOverrideList achievementRewardOverride;
  ViewOverrideList achievementCompleteOverride;
  Ref<Text> progressCurrent;
  Ref<Slider> progressBar;
  Ref<Button> button;
};

}  // namespace lf
