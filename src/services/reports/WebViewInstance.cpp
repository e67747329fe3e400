/*
 * Opens a web view over the world bounds of a rectangle, and sends it a new frame in the late step
 * when those bounds have moved or changed size.
 */
#include "services/reports/WebViewInstance.h"

#include "engine/reflect/Type.h"
#include "engine/scene/RectTransform.h"
#include "platform/Platform.h"

namespace lf {
namespace {

const RegisterTypes<WebViewInstance> registered;

constexpr float kTransitionSeconds = 0.4f;

}  // namespace

void WebViewInstance::ShowWeb(const std::string& url, const Ref<RectTransform>& rect) {
  webView.reset();
  webView = Platform::Get<WebViews>().Open();
  followedRect = rect;
  webView->ShowToolbar({.isAnimated = true, .isOnTop = true, .adjustsInset = true});
  UpdateFrame();
  webView->Load(url);
  webView->Show(kTransitionSeconds);
}

void WebViewInstance::OnLateFrame() {
  // Also covers the time before the first ShowWeb, when webView is still null and UpdateFrame must
  // not run.
  if (!followedRect) return;
  const Rect bounds = followedRect->WorldBounds();
  if (bounds.min != frame.min || bounds.size != frame.size) UpdateFrame();
}

void WebViewInstance::UpdateFrame() {
  frame = followedRect->WorldBounds();
  webView->SetFrame(frame);
}

}  // namespace lf
