/*
 * Holds the current scenery set, moves it in and out of sight as pages change, and runs the
 * opening and the chapter passage as routines around timelines. Page events reach it through
 * handlers that FollowPages adds once a ViewController exists. Both transitions raise isPlaying,
 * start the director and wait for the flag to fall, which End does, or in the opening also a tap.
 * Calls that act on the current set, such as SetState and the particle methods, need
 * UpdateEnvironmentSet to have run before them.
 */
#include "stage/environment/EnvironmentManager.h"

#include "app/ApplicationController.h"
#include "app/audio/AudioController.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/app/Input.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "persistence/GameDataManager.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "run/camera/CameraController.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

const RegisterTypes<EnvironmentManager> registered;

constexpr Vec3 kCameraRootRest{0.f, -4.2f, -60.f};
// Seconds.
constexpr float kMoonHideDelay = 0.15f;
constexpr float kMoonShowDelay = 0.2f;
constexpr float kSkipHold = 0.2f;
constexpr float kMusicFadeOut = 1.f;
constexpr float kMusicFadeIn = 2.f;
constexpr float kPreviousSetLingers = 1.f;

struct MilestoneSlot {
  int state = 0;
};

// Pages that have the scenery behind them. For any other name the set is moved out of sight once
// the page change has ended.
bool KeepsScenery(const std::string& viewState) {
  return viewState == "Welcome" || viewState == "Goddess" || viewState == "Play" || viewState == "Setting" ||
         viewState == "Empty";
}

void SetPostProcessing(bool isOn) { CameraController::MainCamera().postProcessing = isOn; }

bool IsPageTransition() { return ViewController::Instance().IsPageTransition(); }

}  // namespace

void EnvironmentManager::Describe(Type<EnvironmentManager>& t) {
  using M = EnvironmentManager;
  t.Field("welcomeSnow", &M::welcomeSnow)
      .Field("RequirePlayAnimation", &M::RequirePlayAnimation)
      .Field("director", &M::director)
      .Field("cameraRootTransform", &M::cameraRootTransform)
      .Field("bgTransitionInTimelineAsset", &M::bgTransitionInTimelineAsset)
      .Field("chapterTransitionInTimelineAsset", &M::chapterTransitionInTimelineAsset)
      .Field("ChapterTransitionCurrentPos", &M::ChapterTransitionCurrentPos)
      .Field("ChapterTransitionPreviousPos", &M::ChapterTransitionPreviousPos)
      .Field("transitionParticle", &M::transitionParticle)
      .Field("blockImage", &M::blockImage)
      .Field("SkipBG", &M::SkipBG)
      .Method("End", &M::End)
      .Method("UIShow", &M::UIShow)
      .Method("UIHide", &M::UIHide)
      .Method("SetConditionalView", static_cast<void (M::*)(const std::string&)>(&M::SetConditionalView))
      .Method("PlayCurrentTransitionParticle", &M::PlayCurrentTransitionParticle)
      .Method("PlayCurrentEnterCloudParticle", &M::PlayCurrentEnterCloudParticle);
}

void EnvironmentManager::OnCreated() {
  if (!transitionParticle) return;
  // Inactive systems are gathered too, so that PlayCurrentTransitionParticle tints the whole
  // effect and not just the parts that are switched on at creation.
  const auto systems = transitionParticle->Object().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
  subTransitionParticles.assign(systems.begin(), systems.end());
}

void EnvironmentManager::OnStarted() { StartRoutine(FollowPages()); }

Routine EnvironmentManager::FollowPages() {
  // Start order does not guarantee a ViewController yet, so Instance is used only after Existing
  // has returned one.
  co_await Until([] { return ViewController::Existing() != nullptr; });
  ViewController& pages = ViewController::Instance();
  pages.OnViewPageChangeStart.Add(
      this, [this](const auto& change) { OnPageChangeStart(change.viewPageWillShow->viewState); });
  pages.OnViewPageChangeEnd.Add(this,
                                [this](const auto& change) { OnPageChangeEnd(change.currentViewPage->viewState); });
}

void EnvironmentManager::OnPageChangeStart(const std::string& viewState) {
  // Stands before the return below, because the snow is no part of a set and has to follow the
  // pages even when there is none.
  if (welcomeSnow) welcomeSnow->SetActive(GameDataManager::WelcomeSnow() == 1 && viewState != "Play");
  if (!currentEnvironmentSet) return;
  // Only showing happens at the start of a change. Hiding waits for OnPageChangeEnd, so the
  // scenery is already there behind an arriving page and is not pulled away behind a leaving one.
  if (KeepsScenery(viewState)) currentEnvironmentSet->SetShow(true);
  // The moon goes only for the Goddess page, 0.15 seconds after the change starts; for other pages
  // it is switched on after 0.2 seconds.
  const bool hasMoon = viewState != "Goddess";
  currentEnvironmentSet->SetMoonActive(hasMoon, hasMoon ? kMoonShowDelay : kMoonHideDelay);
}

void EnvironmentManager::OnPageChangeEnd(const std::string& viewState) {
  IsEnvironmentShow = KeepsScenery(viewState);
  if (currentEnvironmentSet) currentEnvironmentSet->SetShow(IsEnvironmentShow);
}

void EnvironmentManager::SetMainEnvironment(const std::string& id) {
  // Setting the same id again must not raise RequirePlayAnimation, or the opening would play again
  // without a change of area. A new id does not touch the set on screen; that takes
  // UpdateEnvironmentSet.
  if (id == MainEnvironmentID) return;
  MainEnvironmentID = id;
  RequirePlayAnimation = true;
}

void EnvironmentManager::UpdateEnvironmentSet() {
  // Clearing has to come first: spawning overwrites currentEnvironmentSet, and the old set could
  // then no longer be reached to be recycled.
  ClearEnvironmentSet();
  SpawnEnvironmentSet();
}

void EnvironmentManager::ClearEnvironmentSet() {
  if (!currentEnvironmentSet) return;
  // It lasts until the frame's end, and would be drawn once together with its successor.
  currentEnvironmentSet->Object().SetActive(false);
  currentEnvironmentSet->Recycle();
}

void EnvironmentManager::SpawnEnvironmentSet() {
  currentEnvironmentSet = InstantiateSet(CurrentEnvironmentID(), Object());
  // A decoration that is switched off in the design must still be in the list, or
  // SetConditionalView could never switch it on.
  const auto decorations =
      currentEnvironmentSet->Object().GetComponentsInChildren<EnvironmentConditionalObject>(Search::IncludeInactive);
  environmentConditionalObjects.assign(decorations.begin(), decorations.end());
}

// Makes a copy of the design under the given parent. The caller owns the result: the manager keeps
// one in currentEnvironmentSet, while the chapter passage makes a second one and destroys it
// itself.
EnvironmentSet* EnvironmentManager::InstantiateSet(const std::string& id, SceneObject& parent) {
  const EnvironmentSet* design = Assets::Load<EnvironmentSetGroup>("design/EnvironmentSetGroup")->GetEnvironmentSet(id);
  if (!design) Throw("There is no environment set to show for \"{}\"", id);
  return Instantiate(*design, &parent);
}

void EnvironmentManager::SetState(EnvironmentPageSate state) { currentEnvironmentSet->SetState(state); }

int EnvironmentManager::CurrentMilestoneState() { return PerGame<MilestoneSlot>().state; }

void EnvironmentManager::SetMilestoneState(int index) { PerGame<MilestoneSlot>().state = index; }

void EnvironmentManager::SetConditionalView(EnvironmentSymbol symbol) {
  for (const Ref<EnvironmentConditionalObject>& decoration : environmentConditionalObjects) {
    if (decoration) {
      decoration->SwitchView(symbol);
    } else {
      Log::Warning(" environmentConditional is null.");
    }
  }
}

// The overload that Describe registers, with the symbol as text. A name outside the enum throws
// before any decoration is touched.
void EnvironmentManager::SetConditionalView(const std::string& symbolName) {
  const std::optional<EnvironmentSymbol> symbol = ParseEnum<EnvironmentSymbol>(symbolName);
  if (!symbol) Throw("can't parse symbol {}", symbolName);
  SetConditionalView(*symbol);
}

// The tint is set at each play and not once at creation, since the cloud colour belongs to the
// current set and changes with it.
void EnvironmentManager::PlayCurrentTransitionParticle() {
  for (const Ref<ParticleSystem>& system : subTransitionParticles)
    system->startColor = currentEnvironmentSet->cloudColor;
  transitionParticle->Play();
}

void EnvironmentManager::PlayCurrentEnterCloudParticle() { currentEnvironmentSet->PlayEnterCloudParticle(); }

void EnvironmentManager::UIShow() { ApplicationController::Instance().ShowWelcomePage(); }

Routine EnvironmentManager::PlayBGTransition() {
  // Post-processing and the blocking image are wanted only while the opening plays, so both simply
  // follow the flag.
  SetPostProcessing(RequirePlayAnimation);
  blockImage->SetColor(Color{});
  blockImage->SetEnabled(RequirePlayAnimation);
  if (!RequirePlayAnimation) {
    SkipBG->SetAlpha(0.f);
    UIShow();
    // Waits until no page change is under way, so that a caller awaiting this routine goes on with
    // the pages at rest.
    co_await While(&IsPageTransition);
    co_return;
  }

  co_await While(&IsPageTransition);
  // The empty page goes through at once, and gives no handle then: waiting on none would cost a frame.
  ViewController::Instance().hurriedChanges = 1;
  if (const RoutineHandle change =
          ViewController::FullPageChanger().SetPage(ViewPages::SkipOpening).SetWaitPreviousPageFinish(true).Show()) {
    co_await change;
  }
  // Raised before Play: if the timeline called End at once, raising the flag afterwards would undo
  // that and the loop would not finish.
  isPlaying = true;
  director->Play(bgTransitionInTimelineAsset);
  while (isPlaying) {
    // Skip lowers isPlaying, which ends this loop, and carries on with its fades as a routine of
    // its own.
    if (Input::WasPointerPressed()) StartRoutine(Skip());
    co_await NextFrame();
  }
  // Both ways out of the loop lead here; after a tap this repeats what Skip has already set.
  RequirePlayAnimation = false;
  SetPostProcessing(false);
  // Home comes a frame after the way home has ended, and so does not share its first frame, a heavy one, with the
  // frame in which the world first shows without the splash; hurried, it is current in the frame that asks for it,
  // after the return home has reported the chapters. It is hurried only if it is still to come: after a long frame
  // the timeline asks for it in the frame that ends the way home, before that report, and it then takes its frames.
  ViewController& pages = ViewController::Instance();
  pages.hurriedChanges = pages.IsPageTransition() ? 0 : 1;
}

// Replaces the rest of the opening: the timeline is stopped, SkipBG covers the screen, the home
// page is asked for behind it, and the cover goes again. That is 0.3 seconds of fade, 0.2 of hold
// and 0.3 of fade, 0.8 in all.
Routine EnvironmentManager::Skip() {
  isPlaying = false;
  director->Stop();
  RequirePlayAnimation = false;
  SetPostProcessing(false);
  blockImage->SetEnabled(false);

  co_await TweenAlpha(SkipBG, 1.f, TransitionWait);
  UIShow();
  // The stopped timeline may have left the camera root midway, so it is put at rest by hand, while
  // SkipBG is opaque and hides the jump.
  cameraRootTransform->SetLocalPosition(kCameraRootRest);
  co_await Seconds(kSkipHold);
  // Not awaited, so the routine ends as this last fade begins.
  TweenAlpha(SkipBG, 0.f, TransitionWait);
}

Routine EnvironmentManager::PlayChapterTransition() {
  SetPostProcessing(true);
  blockImage->SetColor(Color{});
  // Hangs the current set at the origin of its anchor and keeps its scale, so that it moves along
  // with the anchor.
  EnvironmentSet::SetElementLoc(currentEnvironmentSet->Object(), ChapterTransitionCurrentPos.Get(), false);
  FadeMusic(1.f, 0.f, kMusicFadeOut);

  const ChapterManager& chapters = ChapterManager::Instance();
  // The current chapter must already be the new one when this runs, as the area being left is
  // looked up through its previous id.
  const auto before = chapters.GetMainChapter(chapters.CurrentMainChapter()->GetChapterData()->GetPreviousChapterId());
  if (!before) Throw("No chapter comes before the current one");
  const Ref<EnvironmentSet> previous =
      InstantiateSet(before->GetChapterData()->environmentId, *ChapterTransitionPreviousPos);
  previous->SetState(EnvironmentPageSate::Welcome);

  ViewController::FullPageChanger().SetPage(ViewPages::Empty).Show();
  // Raised before Play for the same reason as in the opening. No tap is read here, so only a call
  // that lowers the flag, such as End, lets the routine go on.
  isPlaying = true;
  director->Play(chapterTransitionInTimelineAsset);
  co_await While([this] { return isPlaying; });

  // The old set stays for one more second, so that it does not vanish in the very frame in which
  // the timeline ends.
  Destroy(&previous->Object(), kPreviousSetLingers);
  SetPostProcessing(false);
  FadeMusic(0.f, 1.f, kMusicFadeIn);
  co_await ViewController::FullPageChanger().SetPage(ViewPages::Welcome).SetWaitPreviousPageFinish(true).Show();
  AudioController::Instance().SetMusicVolume(1.f);
}

void EnvironmentManager::FadeMusic(float from, float to, float seconds) {
  TweenValue(this, from, to, seconds, [](float volume) { AudioController::Instance().SetMusicVolume(volume); });
}

}  // namespace lf
