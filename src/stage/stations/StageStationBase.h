// A stop in a run at which the player deals with one offer. It is driven from two sides: a stage pattern calls Enter
// and Leave and waits on the flags, and the station's own timelines report how far its show has come. See
// docs/stations.md.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/PerGame.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "stage/stations/StageStationItemData.h"

namespace lf {

class Hero;
class StageStationItemListBase;
class Timeline;
class TimelinePlayer;

class StageStation : public Component {
 public:
  Ref<SceneObject> stationRoot;  // the scenery; the station itself stays switched on above it
  Ref<TimelinePlayer> director;
  std::shared_ptr<Timeline> viewInTimelineAsset;
  std::shared_ptr<Timeline> viewOutTimelineAsset;
  // Optional: a figure for each character, named by its id, that stands in for the hero.
  Ref<SceneObject> characterRoot;
  Ref<TimelinePlayer> characterDirector;
  std::shared_ptr<Timeline> characterViewInTimelineAsset;
  std::shared_ptr<Timeline> characterViewOutTimelineAsset;

  bool isInStation = false;      // a visit is open
  bool isInStationView = false;  // the scenery is in place
  bool isEnterEnd = false;       // the entry has been played to its end
  StationOffers currentDisplayData;

  static void Describe(Type<StageStation>& t);

  // For the pattern. The station ends a visit with SetInStation(false), and the pattern then calls Leave.
  virtual void Enter();
  virtual void Leave();
  void SetInStation(bool value) { isInStation = value; }

  // For the timelines, in the order of a visit.
  virtual void ViewEnter() { isInStationView = true; }
  virtual void OnEnterEnd();
  virtual void ViewLeave() {}
  virtual void OnLeaveEnd();
  void OnStationEnd() { stationRoot->SetActive(false); }
  void SwitchGamePlayHeroView(bool isActive);
  // Flies the hero out at the top of the screen, and back to its line.
  virtual void HeroLeaveAnimation();
  virtual void HeroBackAnimation();

 protected:
  static constexpr float kOffScreenY = 9.f;

  // At the first visit.
  virtual void Init();
  // The player has quit the run, at whatever moment of a visit.
  virtual void OnExitGamePlay();

  static Hero& TheHero();
  static int DifficultyLevel();
  // Owns the callbacks of a visit, which fall silent when the run is quit or the next visit begins.
  Owner Visit() const { return visit.get(); }

  void SetItemData(const StationOffers& offers);
  void PlayTimelines(std::shared_ptr<Timeline> scenery, std::shared_ptr<Timeline> character);
  // Waits its turn here rather than in the page controller, so that quitting the run takes the request back.
  Routine ShowPage(std::string page, Callback<> onStart = {}, Callback<> onChanged = {});
  // From above the screen at `x`, and into its idle pose on arrival.
  static void DropHeroIn(float x, float seconds, Ease ease);

  Ref<StageStationItemListBase> itemList;  // only the shop and the meditation station have one

 private:
  void ShowFigureOfCharacter();

  bool isInit = false;
  std::unique_ptr<Tracked> visit = std::make_unique<Tracked>();
};

namespace detail {
StageStation* FindStation(const std::type_info& type);
[[noreturn]] void ThrowNoStation(const std::type_info& type);
}  // namespace detail

// The game scene has one station of each kind. None is made on demand: Instance logs a missing one and throws, and
// Existing gives null for it without a word, for callers that can do without.
template <class T>
class StageStationBase : public StageStation {
 public:
  static T& Instance() {
    T* station = Existing();
    if (!station) detail::ThrowNoStation(typeid(T));
    return *station;
  }

  static T* Existing() {
    Ref<T>& cached = PerGame<Slot>().instance;
    if (!cached) cached = static_cast<T*>(detail::FindStation(typeid(T)));
    return cached.Get();
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace lf
