// What a run has come to so far: its coins, and its way down the chapter.
#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace lf {

class Slider;

// Drives the JuicyText on or below its object.
class UI_InGameTextViewBar : public Component {
 public:
  LF_NESTED_ENUM(Type, Coin, Exp);

  Type type = Type::Coin;

  static void Describe(lf::Type<UI_InGameTextViewBar>& t);

 private:
  void OnEnabled() override;

  bool isInit = false;
};

// Fills by the share of the chapter's stages that lie behind the hero.
class UI_RoadProgress : public Component {
 public:
  Ref<Slider> road;
  float speed = 0.4f;  // whole roads a second

  static void Describe(Type<UI_RoadProgress>& t);

 private:
  void OnFrame() override;
};

}  // namespace lf
