// Shows one web page at a time over a rectangle of the interface.
#pragma once

#include "foundation/SceneSingleton.h"
#include "platform/WebViews.h"

namespace lf {

class WebViewInstance : public SceneSingleton<WebViewInstance> {
 public:
  // Replaces the page that is showing. The view follows `rect` for as long as that lives.
  void ShowWeb(const std::string& url, const Ref<RectTransform>& rect);

 private:
  void OnLateFrame() override;
  void UpdateFrame();

  std::unique_ptr<WebView> webView;
  Ref<RectTransform> followedRect;
  Rect frame;
};

}  // namespace lf
