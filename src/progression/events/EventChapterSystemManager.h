// Keeps the play counts and windows of the event chapters.
#pragma once

#include "foundation/Singleton.h"

namespace lf {

// TODO: the event chapters.
class EventChapterSystemManager : public Singleton<EventChapterSystemManager> {
 public:
  void Init() {}
};

}  // namespace lf
