// The part of the bot that answers the pages inside a run, by taps: it takes the first road of a fork, buys what it can
// afford, watches no advertisement and takes every chest.
#pragma once

#include <string>

namespace lf {

class StationVisitor {
 public:
  static bool IsStationPageUp();

  // Once a frame.
  void Step();

 private:
  std::string page;
  size_t nextTap = 0;
  float wait = 0.f;  // seconds
  bool isHeld = false;
};

}  // namespace lf
