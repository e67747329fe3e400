// Small additions to the scroll view on the same object.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace lf {

class Graphic;
class ScrollView;

// Shows the scrollbars only while the view moves.
class UI_ScrollbarAutoFade : public Component {
 public:
  float transitionSpeed = 10.f;

  static void Describe(Type<UI_ScrollbarAutoFade>& t);

 protected:
  void OnStarted() override;

 private:
  struct Bar {
    Ref<Graphic> graphic;
    Color shownColor;
  };

  void OnFrame() override;

  Ref<ScrollView> scrollRect;
  std::array<Bar, 2> bars;  // by axis
};

// Keeps the vertical position inside a range, through the view's vertical scrollbar.
class UI_ScrollRectDragClamp : public Component {
 public:
  Vec2 minMax{0.f, 50.f};

  void ClampDragValue(Vec2 value);

  static void Describe(Type<UI_ScrollRectDragClamp>& t);

 protected:
  void OnStarted() override;

 private:
  Ref<ScrollView> scrollRect;
};

}  // namespace lf
