// The HP bar over the hero or a monster. What was just lost or gained stays as a band that shrinks away.
// Its sprites are 4 units wide, with their pivot in the middle.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/TransformCacheBase.h"

namespace lf {

class SpriteParts;
class SpriteRenderer;
class WorldText;

class SpriteHPBar : public TransformCacheBase {
 public:
  Ref<SceneObject> root;
  // The names of the sprites below the root. Each is an object of its own, or a part where they were folded into one
  // renderer, as they are in a monster's bar, which has nothing else below its root.
  std::string bar_HP;
  std::string bar_DMG;
  std::string bar_HEAL;
  std::string bar_FLASH;  // additive: a flash fades to black
  Color bar_flashColor;
  Color bar_flashColor_heal;
  Ref<WorldText> valueText;        // none on a monster's bar, which shows no number
  float barMaxFollowSpeed = 0.1f;  // the share of the maximum by which a band shrinks in a second, at most
  float barAddSpeed = 0.1f;        // how much that speed grows in a second
  float flashDuration = 0.5f;
  bool isCanRotate = false;
  bool isShowDenominator = false;

  // The owner sets the maximum and then the current value in every frame.
  float maxHP = 0.f;
  void SetMaxHP(float max) { maxHP = max; }
  void SetCurrentHP(float hp);
  float CurrentHP() const { return currentHP; }

  // For a new life: shows these values without a band or a flash.
  void Init(float maxHp, float currentHp);
  void ClearFlashValue();

  bool isShow() const { return root->IsActiveSelf(); }
  void SetIsShow(bool show) { root->SetActive(show); }
  void SetBarLengthRatio(float ratio);
  // Takes the value text out of its parent and gives it even proportions.
  void ResetTextScaleRatio();

  // Where a sprite of the bar stands: its x, and its width as a share of the bar.
  Vec2 PlaceOf(const std::string& sprite);

  static void Describe(Type<SpriteHPBar>& t);

 private:
  // A sprite of the bar, as an object or as a folded part.
  struct Piece {
    Ref<SpriteRenderer> sprite;
    Ref<SpriteParts> parts;
    int part = -1;
  };
  Piece& PieceNamed(const std::string& name);
  void Span(const std::string& name, float start, float length);

  void OnEnabled() override;
  void OnFrame() override;

  void OnChangeHP(float change);
  void UpdateBarFlashValue();
  void Shrink(float& band, float& followSpeed) const;
  void RefreshBarView();
  float HPRatio() const { return maxHP == 0.f ? 1.f : Clamp01(currentHP / maxHP); }
  void SetHPBarRatio(float ratio);
  void SetDMGBarRatio(float ratio);
  void SetHealBarRatio(float ratio);

  // What the value text was last written from, so that an unchanged bar builds no text.
  struct ShownValue {
    int hp;
    float max;
    bool withMax;
    bool operator==(const ShownValue&) const = default;
  };
  void ShowValue();
  // The shares that the bars were last drawn at: a bar at rest, as most are, moves none of its sprites.
  struct ShownBars {
    float hp;
    float hurt;
    float heal;
    bool operator==(const ShownBars&) const = default;
  };

  float currentHP = 0.f;
  // Found when first used, by name.
  std::vector<std::pair<std::string, Piece>> pieces;
  std::optional<ShownValue> shownValue;
  std::optional<ShownBars> shownBars;
  // The HP that each band stands for.
  float hurtFlashValue = 0.f;
  float healFlashValue = 0.f;
  float currentHurtBarFollowSpeed = 0.f;
  float currentHealBarFollowSpeed = 0.f;
};

}  // namespace lf
