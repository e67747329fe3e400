// Web pages shown inside the game's window.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace lf {

// Destroying it takes it off the screen.
class WebView {
 public:
  struct Toolbar {
    bool isAnimated = false;
    bool isOnTop = false;
    bool adjustsInset = false;
  };

  virtual ~WebView() = default;

  // In screen pixels.
  virtual void SetFrame(const Rect& frame) = 0;
  virtual void ShowToolbar(Toolbar toolbar) = 0;
  virtual void Load(std::string_view url) = 0;
  // Without a fade or a slide.
  virtual void Show(float transitionSeconds) = 0;
};

class WebViews {
 public:
  static std::unique_ptr<WebViews> Create();
  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> Open() = 0;
};

}  // namespace lf
