// The fork after a node with several successors. The walk makes a new one each time, and runs it without preparation.
#pragma once

#include <memory>

#include "stage/StagePatternBase.h"

namespace lf {

class StagePatternSelectNextNodeStage : public StagePatternBase {
 public:
  std::shared_ptr<NodeStage> nextNodeStage;  // the choice

  bool IsDataValid() const override { return true; }
  // Ends once the player has chosen and the run's page is back.
  Routine GetEnumerator(NodeStage& node) override;
  void SetNextNodeStage(int index);
};

}  // namespace lf
