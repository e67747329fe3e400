// The stand-in of the web view. It only records its calls: an address is never opened.
#include "engine/core/Format.h"
#include "platform/WebViews.h"
#include "platform/local/StandIn.h"

namespace lf {
namespace {

class LocalWebView : public WebView, StandIn {
 public:
  LocalWebView() : StandIn("webView") { Record("create"); }

  void SetFrame(const Rect& frame) override {
    Record(Format("frame {} {} {} {}", frame.min.x, frame.min.y, frame.size.x, frame.size.y));
  }
  void ShowToolbar(Toolbar toolbar) override { Record(toolbar.isOnTop ? "toolbar on top" : "toolbar below"); }
  void Load(std::string_view url) override { Record(Format("load {}", url)); }
  void Show(float transitionSeconds) override { Record(Format("show in {} s", transitionSeconds)); }
};

class LocalWebViews : public WebViews {
 public:
  std::unique_ptr<WebView> Open() override { return std::make_unique<LocalWebView>(); }
};

}  // namespace

std::unique_ptr<WebViews> WebViews::Create() { return std::make_unique<LocalWebViews>(); }

}  // namespace lf
