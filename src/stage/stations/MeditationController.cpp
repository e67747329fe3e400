/*
 * Runs a visit at which the player picks one blessing from a list and confirms it. RunVisit opens
 * the page and waits on isBoxShow, ClickItem keeps the selection, and OnChooseItem turns it into
 * the chosen blessing and closes the box, after which RunVisit grants it. An advertisement can add
 * further offers through OfferMore, which resets the selection. The selection, the offers and the
 * station's flags are shared by these methods, and the handlers check the flags before they act.
 */
#include "stage/stations/MeditationController.h"

#include "app/audio/AudioController.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Toggle.h"
#include "progression/achievements/AchievementSystem.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/characters/UI_CharacterInfoValueList.h"
#include "screens/run_and_progress/stations/UI_MeditationItemList.h"
#include "services/analytics/AnalyticsManager.h"
#include "stage/stations/BlessingDraw.h"
#include "stage/stations/StationPage.h"
#include "view/Overlays.h"
#include "view/kit/buttons/UI_BtnAd.h"
#include "view/kit/decorations/TextDecorations.h"

namespace lf {
namespace {

const RegisterTypes<MeditationController> registered;

constexpr StationPage kPage{ViewPages::Meditation};
// Passed as a fixed count, so the effect that adds to the first offer does not enlarge this one.
constexpr int kOffersForAnAd = 2;
constexpr float kHeroLeaveSeconds = 0.4f;
constexpr float kHeroBackSeconds = 0.6f;

UI_TitleContentTextBinder& Dialog() { return kPage.Element<UI_TitleContentTextBinder>("DialogBox"); }
UI_CharacterInfoValueList& PowerInfoList() {
  return kPage.Part<UI_CharacterInfoValueList>("DialogBox", "PowerInfoList");
}

}  // namespace

void MeditationController::Describe(Type<MeditationController>& t) {
  t.Base<StageStation>()
      .Field("playerPosDummy", &MeditationController::playerPosDummy)
      .Field("bigIcons", &MeditationController::bigIcons);
}

// The cast holds because Init puts a UI_MeditationItemList into itemList, so this must not be
// called before that.
UI_MeditationItemList& MeditationController::List() const { return static_cast<UI_MeditationItemList&>(*itemList); }

void MeditationController::Init() {
  StageStation::Init();
  itemList = ViewController::Instance().GetInjectionInstance<UI_MeditationItemList>();
  List().Init();
  // The toggles are wired once here, not at each visit, and stay wired between visits. Each
  // listener keeps its own copy of i, which is also the offer's position in currentDisplayData.
  for (int i = 0; i < UI_MeditationItemList::maxButtonCount; ++i) {
    List().viewers[i]->GetToggle().onValueChanged.Add(this, [this, i](bool isOn) {
      if (isOn) ClickItem(i);
      // Turning one toggle on can turn another off, so the default message returns only when none
      // is left on.
      if (!List().Group().AnyTogglesOn() && isInStation) SetDefaultMessage();
    });
  }
}

void MeditationController::Enter() {
  StageStation::Enter();
  StartRoutine(RunVisit());
}

void MeditationController::OnEnterEnd() {
  StageStation::OnEnterEnd();
  TheHero().GetTransform().SetPosition(playerPosDummy->Position());
}

// The flags are reset first, since the controller is used again for each visit. The box opens only
// after the entry has ended, and this routine stays at isBoxShow until a blessing is confirmed.
Routine MeditationController::RunVisit() {
  IsRefreshedItem = isBoxShow = false;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MeditationEnter);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_CommonTransition);
  co_await ShowPage(ViewPages::PlayEmpty);
  co_await Until([this] { return isInStationView; });
  co_await ShowPage(ViewPages::Meditation, {Visit(), [this] { OnPageStart(); }});
  kPage.Control<ViewElement>("AdRefreshReward").OnShow(true);
  AchievementSystem::Instance().UpdateAchievement(AchievementType::ReceiveBlessing, 1,
                                                  AchievementProgressUpdateType::Addtive);
  // Locked until the entry has ended, in step with ClickItem, which refuses clicks during that
  // time.
  List().SetAllViewerSelectableEnable(false);
  co_await Until([this] { return isEnterEnd; });

  List().SetAllViewerSelectableEnable(true);
  isBoxShow = true;
  co_await While([this] { return isBoxShow; });

  // Clearing the flag before the blessing is granted makes clicks and advertisement results that
  // arrive later do nothing.
  SetInStation(false);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MeditationLeave);
  TheHero().SetHPBarAvailable(true, true);
  // chosen is set by now, because OnChooseItem assigns it before it clears isBoxShow, and nothing
  // else ends the wait above.
  TakeBlessings({chosen}, "Meditation");
  LogVisit();
  co_await ShowPage(ViewPages::PlayEmpty);
}

void MeditationController::OnPageStart() {
  BindButtons();
  // OfferMore adds to this list, so without the clearing the offers of the last visit would stay
  // and be excluded from the new draw.
  currentDisplayData.clear();
  OfferMore(std::nullopt);
  kPage.Part<Text>("DialogBox", "MeditationPointText")
      .SetText(Format("<size=80%><sprite=0></size>{}", PlayerParametersManager::Instance().GetMeditationPoint()));
}

void MeditationController::BindButtons() {
  // The button named Exit confirms the selection here; it is not a way to leave without a
  // blessing.
  BindButton(kPage.Control("Exit"), Visit(), [this] { OnChooseItem(); });
  BindButton(kPage.Part<Button>("DialogBox", "BtnInfo"), Visit(), [] { Overlays::Show(ViewPages::BlessInfo); });
  kPage.Control<UI_BtnAd>("AdRefreshReward").SetOnAdShowResult({Visit(), [this](RewardResult result) {
                                                                  OnRefreshAdEnd(result);
                                                                }});
}

// An advertisement that fails or is broken off changes nothing, and the button stays usable. After
// a success it is disabled before the new offers come in.
void MeditationController::OnRefreshAdEnd(RewardResult result) {
  if (result != RewardResult::Success || !isInStation) return;
  kPage.Control<UI_BtnAd>("AdRefreshReward").SetInteractable(false);
  OfferMore(kOffersForAnAd);
  List().OnShow();
  Log::Info("REFRESH ITEM.");
  IsRefreshedItem = true;
}

// Draws with the present offers excluded and hands over the old and the new ones together. With
// two on offer, an advertisement makes four, or three if only one other blessing is left to draw.
void MeditationController::OfferMore(std::optional<int> count) {
  StationOffers offers = currentDisplayData;
  std::vector<std::string> offeredIds;
  for (const auto& offer : offers) offeredIds.push_back(offer->GetID());
  for (const auto& blessing : DrawBlessings(*itemData, count, offeredIds)) offers.push_back(blessing);
  SetItemData(offers);

  // An earlier selection does not survive new offers. The player has to select again, and the
  // confirm button stays disabled until then.
  selectIndex.reset();
  SetDefaultMessage();
  // ClickItem forbids an empty selection, so it has to be allowed again before all toggles are
  // cleared. Clearing them without notice keeps the listeners from Init from running.
  List().Group().allowSwitchOff = true;
  List().SetAllToggleIsOnWithoutNotify(false);
  kPage.Control("Exit").SetInteractable(false);
}

void MeditationController::SetDefaultMessage() {
  PowerInfoList().FreshInfoAndUI(false);
  Dialog().SetText(Localization::Translate("Meditation/Dialog_DefaultTitle"),
                   Localization::Translate("Meditation/Dialog_DefaultContent"));
}

// The index must be a position in currentDisplayData; at throws for one beyond its end. An empty
// list is let pass without any effect.
void MeditationController::ClickItem(int index) {
  if (!isInStation || !isInStationView || !isEnterEnd) return Log::Info("Is not in station. Can not click item.");
  if (currentDisplayData.empty()) return;
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MeditationSkillSelect);
  selectIndex = index;
  // The press has selected it, and the click that follows must not undo that.
  List().Group().allowSwitchOff = false;

  // The list holds the offers by a more general type. The cast fits because OfferMore fills it
  // from DrawBlessings.
  const auto& offer = static_cast<const MeditationItemDataUsage&>(*currentDisplayData.at(index));
  PowerInfoList().SetAddtiveEffectInfoAndFresh(offer.GetLevelData().effects);
  Dialog().SetText(offer.LocalizedTitle(),
                   offer.GetMeditationItemData().isShowDescription ? offer.LocalizedDescription() : "");
  Button& confirm = kPage.Control("Exit");
  confirm.SetInteractable(true);
  PopButton(confirm);
}

// Needs a selection and an open box. Closing the box at the end means that a second press cannot
// change the choice or play the sound again.
void MeditationController::OnChooseItem() {
  if (!isEnterEnd || !isBoxShow) return;
  if (!selectIndex) return Log::Info("[Meditation] 未選擇任何能力。");
  AudioController::Instance().PlayOneShot(AudioDefine::Events::Level_MeditationSkill);
  chosen = std::static_pointer_cast<MeditationItemDataUsage>(currentDisplayData.at(*selectIndex));
  for (const Ref<SpriteRenderer>& icon : bigIcons) icon->sprite = chosen->GetMeditationItemData().effectTexture;
  isBoxShow = false;
}

// Reads chosen without a check, so it may only run after a blessing was confirmed.
void MeditationController::LogVisit() const {
  using namespace AnalysicDefine::EventParameters;
  AnalyticsManager::Instance().LogCustomEvent(
      AnalysicDefine::Event::Meditation, {{MeditationAdRefresh, IsRefreshedItem},
                                          {MeditationSelectItems, chosen->GetID()},
                                          {MeditationChapterId, ChapterManager::Instance().currentChapter->GetID()}});
}

void MeditationController::HeroLeaveAnimation() {
  Hero& hero = TheHero();
  // A movement that is still under way is finished first, so that two tweens do not pull at the
  // hero's position at once.
  CompleteTweens(&hero.GetTransform());
  // The moving animation is switched off only when the hero has arrived off screen.
  const auto release = [&hero] { hero.SetAniMoving(false); };
  TweenMoveY(hero.GetTransform(), kOffScreenY, kHeroLeaveSeconds).SetEase(Ease::InCubic).OnComplete({&hero, release});
}

// The hero comes down at the x position held at this moment, so any move to the side has to be
// made before.
void MeditationController::HeroBackAnimation() {
  DropHeroIn(TheHero().GetTransform().Position().x, kHeroBackSeconds, Ease::OutCubic);
}

}  // namespace lf
