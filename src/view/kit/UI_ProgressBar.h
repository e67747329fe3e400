// Shows how far the player is toward a requirement: a slider, a text and perhaps an icon.
#pragma once

#include <memory>
#include <string>

#include "economy/currency/CurrencyUsageData.h"
#include "engine/scene/Component.h"

namespace lf {

class Button;
class Image;
class Localize;
class LocalizeParams;
class ParticleSystem;
class Slider;
class Sprite;

class UI_ProgressBar : public Component {
 public:
  struct TermText {
    std::string term;
    std::string parameterName;
    std::string parameterValue;
    std::string prefix;
  };
  struct BarViewData {
    int before = 0;
    int after = 0;
    int required = 0;
    std::shared_ptr<Sprite> icon;
  };

  Ref<Slider> progressSlider;
  Ref<Localize> localizeText;
  Ref<Image> icon;  // its parent is the icon's frame
  Ref<Button> button;
  // These may be missing.
  Ref<LocalizeParams> localizationParams;
  Ref<ParticleSystem> fullParticle;
  Ref<SceneObject> plusObject;

  static void Describe(Type<UI_ProgressBar>& t);

  // No sprite hides the frame.
  void SetIcon(std::shared_ptr<Sprite> sprite, bool showPlus = false);
  void SetProgressText(const std::string& text);
  void SetProgressText(const TermText& text);
  void SetProgressValue(float progress);
  void SetProgress(const std::string& text, float progress, std::shared_ptr<Sprite> sprite, bool showPlus = false);
  void SetProgress(const TermText& text, float progress, std::shared_ptr<Sprite> sprite);
  // What the player owns against `price`. A press then names the currency.
  void SetCurrency(CurrencyUsageData price, bool showUniversalHint = false, bool useTextIcon = false);
  void SetProgressAnimation(const BarViewData& barViewData, float duration);
  Routine ShowUniversalStonePieceHint();
};

}  // namespace lf
