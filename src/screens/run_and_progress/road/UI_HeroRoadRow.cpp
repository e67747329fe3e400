/*
 * Shows one chapter of the hero road and hands out its prize. SetRow binds the row to a chapter,
 * and RefreshVeiw derives everything else from the road and chapter systems, so it can be run
 * again whenever their state changes. It picks one of three looks, which SetLook turns into
 * colours, marks and the pulsing box. A press goes to Reward, whose callback refreshes the row
 * once the prize is given.
 */
#include "screens/run_and_progress/road/UI_HeroRoadRow.h"

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterData.h"
#include "progression/characters/CharacterManager.h"
#include "progression/road/HeroRoadSystem.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/buttons/UI_BtnVisualControl.h"
#include "view/kit/dialogs/UI_MessageBubble.h"

namespace lf {
namespace {
const RegisterTypes<UI_HeroRoadRow> registered;
}  // namespace

void UI_HeroRoadRow::Describe(Type<UI_HeroRoadRow>& t) {
  using Self = UI_HeroRoadRow;
  t.Base<ViewElementLifeCycle>()
      .Field("button", &Self::button)
      .Field("prizeIcon", &Self::prizeIcon)
      .Field("title", &Self::title)
      .Field("prizeText", &Self::prizeText)
      .Field("btnVisualControl", &Self::btnVisualControl)
      .Field("bluePalette", &Self::bluePalette)
      .Field("greenPalette", &Self::greenPalette)
      .Field("orangePalette", &Self::orangePalette)
      .Field("checkMark", &Self::checkMark)
      .Field("darkCover", &Self::darkCover)
      .Field("progress", &Self::progress)
      .Field("markPlayer", &Self::markPlayer)
      .Field("glowObject", &Self::glowObject)
      .Field("clickParticle", &Self::clickParticle)
      .Field("growBG", &Self::growBG)
      .Field("blueBG", &Self::blueBG);
}

void UI_HeroRoadRow::OnCreated() {
  ViewElementLifeCycle::OnCreated();
  button->onClick.Add(this, [this] { Reward(); });
}

// May be called again with another chapter. The index only picks the background: rows 0, 2, 4 get
// the blue one.
void UI_HeroRoadRow::SetRow(std::shared_ptr<IMainChapterData> newChapter, int newIndex) {
  chapter = std::move(newChapter);
  index = newIndex;
  RefreshVeiw();
}

void UI_HeroRoadRow::RefreshVeiw() {
  const std::string id = chapter->GetID();
  const MixedPrize prize = HeroRoadSystem::GetPrizeByChapterId(id);
  prizeText->SetText(prize.GetAmountString("{0}", "{0}~{1}"));
  prizeIcon->SetSprite(prize.GetViewIcon());
  LocalizeExtensions::SetText(*title, chapter->GetLocalizedName());
  blueBG->SetActive(index % 2 == 0);

  // The last chapter stays the frontier after it is passed.
  const bool isPassed = HeroRoadSystem::IsChapterPrizeUnlock(id);
  const bool isFrontier = ChapterManager::Instance().GetMinUnPassedMainChapter()->GetID() == id;
  // A passed chapter fills its bar whether or not the prize was taken. Otherwise the frontier
  // stands at half and later chapters at 0, so chapters passed, current and ahead read 1, 0.5 and
  // 0.
  if (isPassed) {
    SetLook(HeroRoadSystem::Instance().IsChapterPrizeRewarded(id) ? Look::Rewarded : Look::Reward);
    progress->SetValue(1.f);
  } else {
    SetLook(Look::Normal);
    progress->SetValue(isFrontier ? 0.5f : 0.f);
  }
  growBG->SetActive(isPassed || isFrontier);
  markPlayer->Object().SetActive(isFrontier);
  // The portrait is fetched only for the row that shows it, and follows the character chosen at
  // the time of the refresh.
  if (isFrontier) markPlayer->SetSprite(CharacterManager::Instance().GetCurrentCharacterData()->viewRoundIcon);
}

void UI_HeroRoadRow::SetLook(Look look) {
  glowObject->SetActive(look == Look::Reward);
  checkMark->SetActive(look == Look::Rewarded);
  darkCover->SetActive(look == Look::Rewarded);
  btnVisualControl->SetPalette(look == Look::Rewarded ? greenPalette
                               : look == Look::Reward ? orangePalette
                                                      : bluePalette);

  Transform& box = button->GetTransform();
  if (look != Look::Reward) {
    // Killing the punch can leave the box at whatever size it had reached, so its scale is put
    // back to 1 afterwards.
    RewardBoxPunchAnim.Kill();
    box.SetLocalScale(Vec3(1.f));
  } else if (!RewardBoxPunchAnim.IsActive()) {
    RewardBoxPunchAnim =
        TweenPunchScale(box, Vec3(0.06f), 1.5f, 3, 0.5f).SetLoops(Tween::kEndless).SetEase(Ease::Linear);
  }
}

void UI_HeroRoadRow::Reward() {
  const std::string id = chapter->GetID();
  // Until the chapter is passed, a press only names the prize.
  if (!HeroRoadSystem::IsChapterPrizeUnlock(id)) {
    return UI_MessageBubble::Show(HeroRoadSystem::GetPrizeByChapterId(id).GetDisplayName(), button->GetRect());
  }
  // The look is not changed here but in the callback, which reads the state again. The icon's
  // position is handed over as the place the prize comes from.
  HeroRoadSystem::Instance().Reward(id, prizeIcon->GetTransform().Position(), {this, [this] { RefreshVeiw(); }});
  clickParticle->Play();
}

}  // namespace lf
