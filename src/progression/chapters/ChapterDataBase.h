// A chapter as a run plays it.
#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace lf {

// TODO: make it a design row with an id, and add the stage graph, the difficulty and the record.
class ChapterDataBase : public Asset {
 public:
  std::string environmentId;
};

}  // namespace lf
