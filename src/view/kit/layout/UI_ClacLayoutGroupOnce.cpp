#include "view/kit/layout/UI_ClacLayoutGroupOnce.h"

#include "engine/reflect/Type.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace lf {
namespace {

const RegisterTypes<UI_ClacLayoutGroupOnce> registered;

}  // namespace

void UI_ClacLayoutGroupOnce::Describe(Type<UI_ClacLayoutGroupOnce>& t) {
  using Self = UI_ClacLayoutGroupOnce;
  t.Field("layoutGroup", &Self::layoutGroup)
      .Field("contentSizeFitter", &Self::contentSizeFitter)
      .Field("clacWhenAwake", &Self::clacWhenAwake)
      .Method("ClacLayoutGroup", &Self::ClacLayoutGroup)
      .Method("AutoCatchContentSizeFitter", &Self::AutoCatchContentSizeFitter);
}

void UI_ClacLayoutGroupOnce::OnCreated() {
  if (!layoutGroup) AutoCatchLayoutGroup();
  if (std::exchange(isReservation, false) || clacWhenAwake) ClacLayoutGroup();
}

void UI_ClacLayoutGroupOnce::AutoCatchLayoutGroup() {
  layoutGroup = GetComponent<LayoutGroup>();
  if (!layoutGroup) return Log::Warning("No layout group was found on {}", Object().name);
  layoutGroup->SetEnabled(false);
}

void UI_ClacLayoutGroupOnce::AutoCatchContentSizeFitter() {
  contentSizeFitter = GetComponent<ContentSizeFitter>();
  if (contentSizeFitter) contentSizeFitter->SetEnabled(false);
}

void UI_ClacLayoutGroupOnce::ClacLayoutGroup() {
  if (Object().IsActive()) {
    StartRoutine(LayOutOnce());
  } else {
    isReservation = true;
  }
}

Routine UI_ClacLayoutGroupOnce::LayOutOnce() {
  EnableLayout(true);
  co_await EndOfFrame();
  EnableLayout(false);
}

void UI_ClacLayoutGroupOnce::EnableLayout(bool enabled) {
  if (contentSizeFitter) contentSizeFitter->SetEnabled(enabled);
  if (layoutGroup) layoutGroup->SetEnabled(enabled);
}

}  // namespace lf
