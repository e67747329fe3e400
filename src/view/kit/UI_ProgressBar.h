// Shows how far the player is towards a requirement.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace lf {

class Sprite;

// TODO: the slider, the icon and the text.
class UI_ProgressBar : public Component {
 public:
  struct TermText {
    std::string term, parameter, value, prefix;
  };

  void SetProgress(const TermText& /*text*/, float /*progress*/, std::shared_ptr<Sprite> /*icon*/) {}
};

}  // namespace lf
