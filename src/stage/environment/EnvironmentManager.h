// The owner of the scenery behind the home pages and the run: one set at a time, shown or hidden by the page on
// screen, and the two staged transitions of the home screen.
#pragma once

#include "foundation/SceneSingleton.h"
#include "stage/environment/EnvironmentSet.h"

namespace lf {

class Image;
class Timeline;
class TimelinePlayer;

class EnvironmentManager : public SceneSingleton<EnvironmentManager> {
 public:
  using EnvironmentSymbol = lf::EnvironmentSymbol;

  static constexpr float TransitionWait = 0.3f;  // seconds of each fade of the skip

  Ref<SceneObject> welcomeSnow;
  Ref<Transform> cameraRootTransform;
  Ref<TimelinePlayer> director;
  std::shared_ptr<Timeline> bgTransitionInTimelineAsset;
  std::shared_ptr<Timeline> chapterTransitionInTimelineAsset;
  Ref<SceneObject> ChapterTransitionCurrentPos;
  Ref<SceneObject> ChapterTransitionPreviousPos;
  Ref<ParticleSystem> transitionParticle;
  Ref<Image> blockImage;
  Ref<Image> SkipBG;

  bool RequirePlayAnimation = true;  // the opening is played at the next visit home
  bool IsEnvironmentShow = false;
  std::string MainEnvironmentID;
  std::string TemporarilyEnvironmentID;  // an event chapter's
  bool UseTemporarilyEnvironmentId = false;
  bool isPlaying = false;  // a transition is running

  static void Describe(Type<EnvironmentManager>& t);

  const std::string& CurrentEnvironmentID() const {
    return UseTemporarilyEnvironmentId ? TemporarilyEnvironmentID : MainEnvironmentID;
  }
  void SetMainEnvironment(const std::string& id);
  void SetTemporarilyEnvironment(const std::string& id) { TemporarilyEnvironmentID = id; }

  // Replaces the set with a new one for the current id.
  void UpdateEnvironmentSet();
  // Null before the first.
  EnvironmentSet* GetCurrentEnvironmentSet() const { return currentEnvironmentSet.Get(); }
  void SetState(EnvironmentPageSate state);

  // 0, 1 or 2: the leg of the run. Decorations follow it at the next SetConditionalView.
  static int CurrentMilestoneState();
  static void SetMilestoneState(int index);
  void SetConditionalView(EnvironmentSymbol symbol);
  void SetConditionalView(const std::string& symbolName);

  void PlayCurrentTransitionParticle();
  void PlayCurrentEnterCloudParticle();

  // The opening, which a tap skips, and the passage from the area before. Both bring up the home page.
  Routine PlayBGTransition();
  Routine PlayChapterTransition();
  Routine Skip();

  // For the timelines.
  void End() { isPlaying = false; }
  void UIShow();
  void UIHide() {}

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void ClearEnvironmentSet();
  void SpawnEnvironmentSet();
  static EnvironmentSet* InstantiateSet(const std::string& id, SceneObject& parent);
  Routine FollowPages();
  void OnPageChangeStart(const std::string& viewState);
  void OnPageChangeEnd(const std::string& viewState);
  void FadeMusic(float from, float to, float seconds);

  Ref<EnvironmentSet> currentEnvironmentSet;
  std::vector<Ref<ParticleSystem>> subTransitionParticles;
  std::vector<Ref<EnvironmentConditionalObject>> environmentConditionalObjects;
};

}  // namespace lf
