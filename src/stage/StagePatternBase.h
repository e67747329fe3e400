// One step of a stage: a wave, a station, a text. A pattern is shared by all nodes that list it and by all runs, and
// its task may be dropped at any wait, so it must not count on cleaning up.
#pragma once

#include "data/QueryableData.h"
#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "stage/StageTypes.h"

namespace lf {

class NodeStage;

class StagePatternBase : public QueryableData {
 public:
  Vec2 delayMargin{0.f};  // seconds before and after
  // Rebuilds the scenery, with that milestone state: before a plain pattern, and after one with a look of its own.
  bool isSetEnvironmentActive = false;
  int changeEnvironmentMileStoneStage = 0;

  // The node that started it last.
  Ref<NodeStage> stage;

  static void Describe(Type<StagePatternBase>& t);

  std::string GetID() const override { return name; }
  float EnterDelay() const { return delayMargin.x; }
  float LeaveDelay() const { return delayMargin.y; }
  virtual RoadNodeType GetRoadNodeType() const { return RoadNodeType::None; }
  virtual EnvironmentSymbol GetEnvironmentSymbol() const { return EnvironmentSymbol::Normal; }
  // For checking content.
  virtual bool IsDataValid() const = 0;

  // Prepares, plays the pattern and sees to the scenery.
  Routine GetCompleteEnumerator(NodeStage& node);
  void SetEnvironment() const;

 protected:
  // Waits for the last coins to be gathered and for the pages to come to rest.
  virtual Routine PreperationCheck();
  virtual Routine GetEnumerator(NodeStage& node) = 0;
};

// Does nothing: a pause, a change of scenery, or a place that a chapter built on this one can fill.
class StagePatternEmpty : public StagePatternBase {
 public:
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage&) override { return {}; }
};

}  // namespace lf
