#include "stage/StagePatternSelectNextNodeStage.h"

#include "stage/NodeStage.h"

namespace lf {

Routine StagePatternSelectNextNodeStage::GetEnumerator(NodeStage& node) {
  // TODO: let the player choose on the page "ChooseDirection".
  nextNodeStage = node.NextNodes().front();
  co_return;
}

}  // namespace lf
