/*
 * Runs a skill's show from start to finish while timelines set the pace. ProactiveSkillPerformance
 * prepares the stage, starts the opening and the character's timeline together, and then waits for
 * two flags that OnOpeningLeave and OnSkillLeave raise. In between, OnHit fires the stored
 * callback, and OnTimeResume brings the hero back and ends the pause, so the run already moves
 * during the last part of the show. ClearStage resets the shared state at the normal end, and also
 * from OnFrame when the hero vanishes in mid-show.
 */
#include "effects/skill/ProactiveSkillController.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localize.h"
#include "progression/characters/TalentData.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "services/analytics/AnalysicDefine.h"
#include "services/analytics/AnalyticsManager.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<ProactiveSkillController> registered;

constexpr float kHeroReturnSeconds = 0.4f;

}  // namespace

void ProactiveSkillController::ProactiveSkillCharacterViewData::Describe(Type<ProactiveSkillCharacterViewData>& t) {
  using Self = ProactiveSkillCharacterViewData;
  t.Field("skillViewDataId", &Self::skillViewDataId)
      .Field("skillCharacterCG", &Self::skillCharacterCG)
      .Field("skillDirector", &Self::skillDirector);
}

void ProactiveSkillController::Describe(Type<ProactiveSkillController>& t) {
  using Self = ProactiveSkillController;
  // The callbacks are registered under string names next to the fields, so whatever refers to them
  // by name depends on these exact spellings.
  t.Field("openingRoot", &Self::openingRoot)
      .Field("openingDirector", &Self::openingDirector)
      .Field("skillNameText", &Self::skillNameText)
      .Field("skillIcon", &Self::skillIcon)
      .Field("proactiveSkillCharacterViewDataList", &Self::proactiveSkillCharacterViewDataList)
      .Method("OnOpeningLeave", &Self::OnOpeningLeave)
      .Method("OnHit", &Self::OnHit)
      .Method("OnSprint", &Self::OnSprint)
      .Method("OnTimeResume", &Self::OnTimeResume)
      .Method("OnSkillLeave", &Self::OnSkillLeave);
}

Routine ProactiveSkillController::ProactiveSkillPerformance(std::string skillViewId, Callback<> onHit) {
  AnalyticsManager::Instance().LogCustomEvent(AnalysicDefine::Event::ActiveSkill,
                                              {{AnalysicDefine::EventParameters::CharacterId, skillViewId}});
  // Without a timeline nobody would call OnHit or OnTimeResume, so the branch below does both jobs
  // itself. Leaving out OnEndPause there would keep the run paused.
  const Ref<TimelinePlayer> director = FindDirector(skillViewId);
  if (!director) {
    Log::Error("The character {} has no skill show", skillViewId);
    onHit();
    GamePlayController::Instance().OnEndPause();
    co_return;
  }

  isUsingSkill = true;
  // Both flags must be lowered before the timelines start. Left over from an earlier show, they
  // would let the waits below pass at once.
  openingLeave = skillLeave = false;
  OnHitAction = onHit;
  ShowOnly(skillViewId);
  PlayOpening();
  // Rewinds first, since the same timeline is used again for each show of this character.
  director->SetTime(0.f);
  director->Play();
  TakeHeroOffStage();
  ViewController::FullPageChanger().SetPage(ViewPages::PlayEmpty).Show();

  // The flags stay raised until the next show, so a skill that leaves before the opening does is
  // not missed: the second wait then passes straight away.
  co_await Until([this] { return openingLeave; });
  openingRoot->SetActive(false);
  co_await Until([this] { return skillLeave; });
  // Comes before the page check, so the stage is reset whichever page is showing.
  ClearStage();
  // The run has moved on since OnTimeResume, and a dying boss or a fork may have put up its own page by now.
  if (ViewController::Instance().currentViewPage->name != ViewPages::PlayEmpty) co_return;
  ViewController::FullPageChanger().SetPage(ViewPages::Play).Show();
}

// The first entry with the id wins. The result is null both for an unknown id and for an entry
// that has no timeline set.
Ref<TimelinePlayer> ProactiveSkillController::FindDirector(const std::string& skillViewId) const {
  for (const ProactiveSkillCharacterViewData& entry : proactiveSkillCharacterViewDataList) {
    if (entry.skillViewDataId == skillViewId) return entry.skillDirector;
  }
  return nullptr;
}

// Switches every entry in one pass, so the previous character's artwork goes off as the new one
// comes on. An entry may lack a timeline.
void ProactiveSkillController::ShowOnly(const std::string& skillViewId) {
  for (const auto& [id, artwork, director] : proactiveSkillCharacterViewDataList) {
    artwork->SetActive(id == skillViewId);
    if (director) director->Object().SetActive(id == skillViewId);
  }
}

void ProactiveSkillController::PlayOpening() {
  openingRoot->SetActive(true);
  // Without talent data the icon and name keep what they showed before, and the opening still
  // plays.
  if (const std::shared_ptr<TalentData>& talent = GamePlayController::Instance().proactiveDataInGamePlay) {
    skillIcon->sprite = talent->icon;
    LocalizeExtensions::SetText(*skillNameText, talent->GetLocalizedNameForSkillShow());
  }
  openingDirector->SetTime(0.f);
  openingDirector->Play();
}

// The show has a figure of its own, which ends in the middle.
void ProactiveSkillController::TakeHeroOffStage() {
  Hero& hero = *GamePlayController::Instance().hero;
  const Vec3 at = hero.GetTransform().Position();
  // Only x changes: a hero at (2, 1, 0) moves to (0, 1, 0), the spot where OnTimeResume lets it
  // reappear.
  hero.GetTransform().SetPosition({0.f, at.y, at.z});
  // A fade from 1 to 0 over zero seconds hides the hero without a visible transition.
  StartRoutine(hero.FadeAnimation(1.f, 0.f, 0.f));
}

void ProactiveSkillController::ClearStage() {
  openingRoot->SetActive(false);
  ShowOnly("");
  // Drops a callback that has not fired, so a show cut short leaves no blow behind for the next
  // one.
  OnHitAction = nullptr;
  isUsingSkill = false;
}

// The callback is taken out of the member before it runs, so one show cannot deal its blow twice.
void ProactiveSkillController::OnHit() { std::exchange(OnHitAction, nullptr)(); }

void ProactiveSkillController::OnTimeResume() {
  GamePlayController& run = GamePlayController::Instance();
  // The hero may be gone by now. The fade is skipped in that case, but the pause ends all the
  // same.
  if (run.hero) StartRoutine(run.hero->FadeAnimation(0.f, 1.f, kHeroReturnSeconds));
  run.OnEndPause();
}

void ProactiveSkillController::OnSprint(int skillAtk) {
  if (Hero* hero = GamePlayController::Instance().hero.Get()) hero->Sprint(skillAtk);
}

// A run that ends in mid-show takes the performance with it.
void ProactiveSkillController::OnFrame() {
  // ClearStage lowers isUsingSkill, so this acts once per interrupted show and not on every later
  // frame.
  if (isUsingSkill && !GamePlayController::Instance().hero) ClearStage();
}

}  // namespace lf
