/*
 * Carries a visit through the steps that the stations share. Enter and Leave set the flags and
 * start the timelines, and the methods registered by name in Describe take the reports of how far
 * these have come. Each visit has an owner object for its callbacks, and replacing it cuts off
 * those of the visit before. The hero is the run's own, so whatever Enter switches off on it has
 * to be switched on again as the visit ends.
 */
#include "stage/stations/StageStationBase.h"

#include "data/GlobalGameSetting.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterDifficultySetting.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/hero/HeroView.h"
#include "screens/run_and_progress/stations/StageStationItemListBase.h"
#include "view/ViewController.h"

namespace lf {
namespace {
constexpr float kHeroLeaveSeconds = 0.3f;
constexpr float kHeroBackSeconds = 0.5f;
}  // namespace

// Compares the exact dynamic type, so a station of a class derived from the one asked for is not
// found. With duplicates it logs an error and still gives the first; with none it gives null.
StageStation* detail::FindStation(const std::type_info& type) {
  std::vector<StageStation*> found = Scenes::FindComponents<StageStation>();
  std::erase_if(found, [&](const StageStation* station) { return typeid(*station) != type; });
  if (found.size() > 1) Log::Error("[Singleton] {0} already has {1} in the scene", TypeName(type), found.size());
  return found.empty() ? nullptr : found.front();
}

// Both lines are the station's own report; what is thrown after them stands for the use of a station that is not
// there, which ends the caller's step.
void detail::ThrowNoStation(const std::type_info& type) {
  Log::Error("[Singleton] Cannot find {} in the scene", TypeName(type));
  Log::Error("Can not get Instance : [{}]", TypeName(type));
  Throw("There is no {} to use", TypeName(type));
}

void StageStation::Describe(Type<StageStation>& t) {
  // The strings are the names by which data finds the members, so they must stay when a member is
  // renamed. A pointer to a virtual method still calls the override: ViewEnter on the shop runs
  // ShopController's own.
  t.Field("stationRoot", &StageStation::stationRoot)
      .Field("director", &StageStation::director)
      .Field("viewInTimelineAsset", &StageStation::viewInTimelineAsset)
      .Field("viewOutTimelineAsset", &StageStation::viewOutTimelineAsset)
      .Field("characterRoot", &StageStation::characterRoot)
      .Field("characterDirector", &StageStation::characterDirector)
      .Field("characterViewInTimelineAsset", &StageStation::characterViewInTimelineAsset)
      .Field("characterViewOutTimelineAsset", &StageStation::characterViewOutTimelineAsset)
      .Method("ViewEnter", &StageStation::ViewEnter)
      .Method("OnEnterEnd", &StageStation::OnEnterEnd)
      .Method("ViewLeave", &StageStation::ViewLeave)
      .Method("OnLeaveEnd", &StageStation::OnLeaveEnd)
      .Method("OnStationEnd", &StageStation::OnStationEnd)
      .Method("SwitchGamePlayHeroView", &StageStation::SwitchGamePlayHeroView)
      .Method("HeroLeaveAnimation", &StageStation::HeroLeaveAnimation)
      .Method("HeroBackAnimation", &StageStation::HeroBackAnimation);
}

Hero& StageStation::TheHero() { return *GamePlayController::Instance().hero; }

int StageStation::DifficultyLevel() {
  return ChapterManager::Instance().currentChapter->DifficultyDetail().difficultyLevel;
}

// Runs once for each station, so the listener is added once however many visits follow. The lambda
// makes a virtual call, which lets a derived station add its own cleanup.
void StageStation::Init() {
  GamePlayController::Instance().OnExitGamePlay.Add(this, [this] { OnExitGamePlay(); });
}

// Can come in the middle of a visit. The timelines and routines are stopped before the flags are
// reset, so that none of them goes on with a visit that is over.
void StageStation::OnExitGamePlay() {
  director->Stop();
  if (characterDirector) characterDirector->Stop();
  StopAllRoutines();
  visit = std::make_unique<Tracked>();
  // The stopped timelines will not bring OnLeaveEnd any more, so the view flag has to fall here
  // too.
  isInStation = isInStationView = isEnterEnd = false;
  stationRoot->SetActive(false);
  // A page that is on its way in would price the offers for a hero who is gone.
  SetItemData({});
}

void StageStation::Enter() {
  // The flag is set before Init runs, so Init is not tried a second time even if it throws.
  if (!std::exchange(isInit, true)) Init();
  visit = std::make_unique<Tracked>();
  isInStation = true;
  isEnterEnd = false;
  // OnStationEnd and a quit both leave the scenery switched off, so each visit has to switch it on
  // before its timelines play.
  stationRoot->SetActive(true);
  if (characterDirector) ShowFigureOfCharacter();
  PlayTimelines(viewInTimelineAsset, characterViewInTimelineAsset);
  TheHero().heroView->SwitchHideOnSpecialStageObjsActive(false);
}

void StageStation::ShowFigureOfCharacter() {
  const std::string id = PlayerParametersManager::Instance().GetCharacterRecord().id;
  // Figures are matched by object name. If none bears the character's id, all of them end up
  // hidden.
  for (SceneObject* figure : characterRoot->Children()) figure->SetActive(figure->name == id);
}

void StageStation::OnEnterEnd() {
  isEnterEnd = true;
  TheHero().SetHPBarAvailable(true, true);
}

// isInStationView stays true until OnLeaveEnd, so the station still counts as in view while its
// exit plays. Only the station's own offers are cleared here; the item list is not told.
void StageStation::Leave() {
  isInStation = false;
  currentDisplayData.clear();
  PlayTimelines(viewOutTimelineAsset, characterViewOutTimelineAsset);
  TheHero().SetHPBarAvailable(false, true);
}

void StageStation::OnLeaveEnd() {
  isInStationView = false;
  TheHero().heroView->SwitchHideOnSpecialStageObjsActive(true);
}

void StageStation::SetItemData(const StationOffers& offers) {
  currentDisplayData = offers;
  if (itemList) itemList->SetData(offers);
}

void StageStation::PlayTimelines(std::shared_ptr<Timeline> scenery, std::shared_ptr<Timeline> character) {
  director->Play(std::move(scenery));
  if (characterDirector) characterDirector->Play(std::move(character));
}

// The current page is compared only after the wait, since a change under way may be the one that
// brings in this page. If the page is already there, neither callback runs, so callers must not
// count on them.
Routine StageStation::ShowPage(std::string page, Callback<> onStart, Callback<> onChanged) {
  co_await While([] { return ViewController::Instance().IsPageTransition(); });
  if (ViewController::Instance().currentViewPage->name == page) co_return;
  co_await ViewController::FullPageChanger().SetPage(page).OnStart(onStart).OnChanged(onChanged).Show();
}

void StageStation::SwitchGamePlayHeroView(bool isActive) {
  Hero& hero = TheHero();
  hero.SwitchTrailObject(isActive);
  hero.SetViewEnable(isActive);
  hero.heroView->SwitchHideOnSpecialStageObjsActive(isActive);
  Log::Info("Switch PlayerView : {}", isActive ? "True" : "False");
}

void StageStation::HeroLeaveAnimation() {
  Hero& hero = TheHero();
  Transform& body = hero.GetTransform();
  // Tweens already on the body are completed first, so that an older one does not pull at the
  // position along with the two below.
  CompleteTweens(&body);
  hero.SetAniMoving(true);
  TweenMoveX(body, 0.f, kHeroLeaveSeconds).SetEase(Ease::InSine);
  const auto release = [&hero] { hero.SetAniMoving(false); };
  // Both moves take 0.3 seconds, so the hero reaches the middle as it passes out at height 9. The
  // moving pose is released by this one alone.
  TweenMoveY(body, kOffScreenY, kHeroLeaveSeconds).SetEase(Ease::InBack).OnComplete({&hero, release});
}

void StageStation::HeroBackAnimation() {
  // The view comes on first, or the hero would drop in unseen after a visit that had hidden it.
  SwitchGamePlayHeroView(true);
  DropHeroIn(0.f, kHeroBackSeconds, Ease::OutSine);
}

// Sets x at once and keeps z; only the height is animated, from 9 down to the hero's line. The
// idle pose waits for the landing.
void StageStation::DropHeroIn(float x, float seconds, Ease ease) {
  Hero& hero = TheHero();
  Transform& body = hero.GetTransform();
  CompleteTweens(&body);
  body.SetPosition({x, kOffScreenY, body.Position().z});
  hero.SetAniMoving(false);
  const auto settle = [&hero] { hero.ResetAnimationToIdle(); };
  TweenMoveY(body, GlobalGameSetting::Instance().heroY, seconds).SetEase(ease).OnComplete({&hero, settle});
}

}  // namespace lf
