// The fork after a node with several successors. The walk makes a new one each time.
#pragma once

#include "stage/StagePatternBase.h"

namespace lf {

class StagePatternSelectNextNodeStage : public StagePatternBase {
 public:
  std::shared_ptr<NodeStage> nextNodeStage;  // the choice

  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

}  // namespace lf
