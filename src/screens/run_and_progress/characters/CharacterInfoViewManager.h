// Shows the chosen character on the character pages.
#pragma once

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: build and switch the figure.
class CharacterInfoViewManager : public SceneSingleton<CharacterInfoViewManager> {
 public:
  std::string currentViewCharacterID;

  void Init() {}
};

}  // namespace lf
