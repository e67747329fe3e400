/*
 * Fills a bar with an icon, a text and a slider position, for a fixed amount, a currency price or
 * an animated gain. The SetProgress overloads do the three steps in that order, and SetCurrency
 * builds its text and share and then uses one of them. SetProgressAnimation sets the icon once and
 * repeats the text and slider steps as the number runs.
 */
#include "view/kit/UI_ProgressBar.h"

#include "data/GlobalGameSetting.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {

const RegisterTypes<UI_ProgressBar> registered;

constexpr float kHintDelay = 0.2f;

// A requirement of 0 gives an empty bar instead of a division by zero. The result is not capped
// here: 3 of 12 is 0.25, and 15 of 10 is 1.5.
float Share(int owned, int required) {
  return required == 0 ? 0.f : static_cast<float>(owned) / static_cast<float>(required);
}

// Writes a colour as a rich-text value with two hex digits per channel, alpha last; opaque red
// becomes #FF0000FF. Clamping keeps each channel within two digits.
std::string ColorTag(Color color) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.f); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void UI_ProgressBar::Describe(Type<UI_ProgressBar>& t) {
  t.Field("progressSlider", &UI_ProgressBar::progressSlider)
      .Field("localizeText", &UI_ProgressBar::localizeText)
      .Field("localizationParams", &UI_ProgressBar::localizationParams)
      .Field("icon", &UI_ProgressBar::icon)
      .Field("fullParticle", &UI_ProgressBar::fullParticle)
      .Field("button", &UI_ProgressBar::button)
      .Field("plusObject", &UI_ProgressBar::plusObject);
}

void UI_ProgressBar::SetIcon(std::shared_ptr<Sprite> sprite, bool showPlus) {
  // The icon's parent is switched, so whatever surrounds the icon goes with it. Without a sprite
  // the old picture and the plus sign are left as they are, hidden or not.
  icon->Object().Parent()->SetActive(sprite != nullptr);
  if (!sprite) return;
  icon->SetSprite(std::move(sprite));
  if (plusObject) plusObject->SetActive(showPlus);
}

void UI_ProgressBar::SetProgressText(const std::string& text) { LocalizeExtensions::SetText(*localizeText, text); }

void UI_ProgressBar::SetProgressText(const TermText& text) {
  localizeText->prefix = text.prefix;
  localizeText->SetTerm(text.term);
  // Content may give the parameters a component of their own; if not, they go to the label itself.
  if (localizationParams)
    localizationParams->SetParameter(text.parameterName, text.parameterValue);
  else
    localizeText->SetParameter(text.parameterName, text.parameterValue);
}

void UI_ProgressBar::SetProgressValue(float progress) {
  // Progress is a share of the slider's own range: with a range of 0 to 200, 0.25 sets 50.
  progressSlider->SetValue(Lerp(progressSlider->MinValue(), progressSlider->MaxValue(), progress));
}

void UI_ProgressBar::SetProgress(const std::string& text, float progress, std::shared_ptr<Sprite> sprite,
                                 bool showPlus) {
  SetIcon(std::move(sprite), showPlus);
  SetProgressText(text);
  SetProgressValue(progress);
}

void UI_ProgressBar::SetProgress(const TermText& text, float progress, std::shared_ptr<Sprite> sprite) {
  SetIcon(std::move(sprite));
  SetProgressText(text);
  SetProgressValue(progress);
}

void UI_ProgressBar::SetCurrency(CurrencyUsageData price, bool /*showUniversalHint*/, bool useTextIcon) {
  CurrencyManager& ledger = CurrencyManager::Instance();
  const CurrencyStatus* held = ledger.GetCurrency(price.type);
  // A currency the ledger does not know leaves the bar exactly as it was.
  if (!held) return;

  // The bar can be set again for another currency, and without this each call would add one more
  // bubble. It removes listeners added elsewhere too.
  button->onClick.RemoveAllListeners();
  button->onClick.Add(this, [this, currency = held->currencyData] {
    if (const std::string name = currency->DisplayName(); !name.empty()) UI_MessageBubble::Show(name, icon->GetRect());
  });

  // The currency is shown either as a glyph in the text or as the icon, not both.
  const std::string glyph = useTextIcon ? fmt::format("<sprite={}> ", held->TextSpriteIndex()) : "";
  const std::string color =
      ledger.VerifyCurrencyEnough(price) ? "white" : ColorTag(GlobalGameSetting::Instance().currencyNotEnouthColor);
  // With 30 held and a price of 50 the text reads 30 / 50, with the 30 in the warning colour, and
  // the share is 0.6.
  SetProgress(fmt::format("{}<color={}>{}</color> / {}", glyph, color, held->amount, price.amount),
              Share(held->amount, price.amount), useTextIcon ? nullptr : held->Icon());
}

void UI_ProgressBar::SetProgressAnimation(const BarViewData& barViewData, float duration) {
  SetIcon(barViewData.icon);
  if (fullParticle) fullParticle->Play();
  // The requirement is copied, because the tween goes on after this call returns and barViewData
  // may be gone by then.
  const auto show = [this, required = barViewData.required](int value) {
    SetProgressText(fmt::format("{}/{}", value, required));
    SetProgressValue(Share(value, required));
  };
  const auto stopSparks = [this] {
    if (fullParticle) fullParticle->Stop();
  };
  // Runs from the old amount to the new one: from 2 to 5 of 10, the text goes from 2/10 to 5/10
  // and the share from 0.2 to 0.5. The particles started above stop on completion.
  TweenValue(this, barViewData.before, barViewData.after, duration, show).OnComplete({this, stopSparks});
}

Routine UI_ProgressBar::ShowUniversalStonePieceHint() {
  // The rest runs after the delay, so the button must still exist by then.
  co_await Seconds(kHintDelay);
  UI_MessageBubble::Show(Localization::Translate("UniversalStonePieceExchangeTip"), button->GetRect());
}

}  // namespace lf
