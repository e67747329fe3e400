/*
 * Writes a time into a text and switches that text's object on and off. Setting a time or a
 * ready-made string also shows the clock, so callers need ShowTimer only to bring back the old
 * text.
 */
#include "screens/run_and_progress/hud/UI_FightingTimer.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace lf {
namespace {

const RegisterTypes<UI_FightingTimer> registered;

constexpr Color kWarningColor{1.f, 0.f, 0.f, 1.f};

}  // namespace

void UI_FightingTimer::Describe(Type<UI_FightingTimer>& t) {
  t.Base<ViewElementLifeCycle>().Field("text", &UI_FightingTimer::text);
}

bool UI_FightingTimer::IsShow() const { return text->Object().IsActiveSelf(); }

void UI_FightingTimer::SetType(TimerType type) {
  text->SetColor(type == TimerType::Warning ? kWarningColor : Color::White());
}

void UI_FightingTimer::SetTime(float t) {
  // 75.25 seconds become 01:15.250. The mspace tag gives the characters equal widths, so the clock
  // doesn't jitter as digits change.
  SetTimeText(Strings::FormatTemplate("<mspace=0.6em>{0:00}:{1:00}.{2:000}", TruncateToInt(t / 60.f),
                                      TruncateToInt(std::fmod(t, 60.f)), TruncateToInt(std::fmod(t, 1.f) * 1000.f)));
}

void UI_FightingTimer::SetTimeText(const std::string& time) {
  ShowTimer();
  text->SetText(time);
}

void UI_FightingTimer::ShowTimer() { text->Object().SetActive(true); }

void UI_FightingTimer::HideTimer() {
  if (IsShow()) text->Object().SetActive(false);
}

}  // namespace lf
