#include "view/kit/toggles/ToggleLooks.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

namespace lf {
namespace {

const RegisterTypes<UI_Toggle, UI_Toggle_StateBehaviour, UI_SwitchToggle, UI_ToggleChangeSprite> registered;

constexpr const char* kIsOnFlag = "ToggleIsOn";

// Shows the present value, and every later one.
void FollowToggle(Component& look, const std::function<void(bool)>& show) {
  auto& toggle = look.Object().RequireComponent<Toggle>();
  toggle.onValueChanged.Add(&look, show);
  show(toggle.IsOn());
}

}  // namespace

void UI_Toggle::Describe(Type<UI_Toggle>& t) {
  t.Field("isNeedFirstGlow", &UI_Toggle::isNeedFirstGlow)
      .Field("GlowTipObjs", &UI_Toggle::GlowTipObjs)
      .Field("UseAnimatorIsOn", &UI_Toggle::UseAnimatorIsOn);
}

void UI_Toggle::OnCreated() {
  toggle = &Object().RequireComponent<Toggle>();
  animator = GetComponent<Animator>();
}

void UI_Toggle::OnStarted() {
  toggle->onValueChanged.Add(this, [this](bool isOn) { SetToggleIsOnAnimatorBool(isOn); });
  if (const SceneObject* parent = Object().Parent()) {
    for (UI_Toggle* other : parent->GetComponentsInChildren<UI_Toggle>()) {
      if (other != this) otherUIToggles.emplace_back(other);
    }
  }
  SetGlowTipObjs(false);
}

void UI_Toggle::OnDisabled() {
  SetToggleIsOnAnimatorBool(false);
  if (toggle) toggle->SetIsOn(false);
}

void UI_Toggle::SetGlowTipObjs(bool on) {
  for (const Ref<SceneObject>& tip : GlowTipObjs) {
    if (tip) tip->SetActive(on);
  }
}

void UI_Toggle::SetGroupOtherGlowTipObjs(bool on) {
  for (const Ref<UI_Toggle>& other : otherUIToggles) {
    if (other) other->SetGlowTipObjs(on);
  }
}

void UI_Toggle::SetToggleIsOnAnimatorBool(bool isOn) {
  if (!UseAnimatorIsOn) return;
  if (animator) animator->SetBool(kIsOnFlag, isOn);
  SetGlowTipObjs(isOn);
  if (!isFirstLoop) SetGroupOtherGlowTipObjs(false);
}

void UI_Toggle_StateBehaviour::OnCreated() {
  auto& animator = Object().RequireComponent<Animator>();
  animator.stateEntered.Add(this, [this, &animator](const std::string& state) { OnStateEnter(animator, state); });
}

void UI_Toggle_StateBehaviour::OnStateEnter(Animator& animator, std::string_view state) {
  const auto* toggle = GetComponent<Toggle>();
  auto* look = GetComponent<UI_Toggle>();
  if (!toggle || !look) return;
  animator.SetBool(kIsOnFlag, toggle->IsOn());
  if (state == "In") look->isFirstLoop = look->isNeedFirstGlow;
  if (state == "Loop" && std::exchange(look->isFirstLoop, false)) look->SetGlowTipObjs(true);
  if (state == "Out") look->SetGlowTipObjs(false);
}

void UI_SwitchToggle::Describe(Type<UI_SwitchToggle>& t) {
  t.Field("imageOn", &UI_SwitchToggle::imageOn).Field("imageOff", &UI_SwitchToggle::imageOff);
}

void UI_SwitchToggle::OnCreated() {
  FollowToggle(*this, [this](bool isOn) { SetToggleIsOnAnimatorBool(isOn); });
}

void UI_SwitchToggle::SetToggleIsOnAnimatorBool(bool isOn) {
  if (auto* animator = GetComponent<Animator>()) animator->SetBool(kIsOnFlag, isOn);
  imageOn->SetActive(isOn);
  imageOff->SetActive(!isOn);
}

void UI_ToggleChangeSprite::Describe(Type<UI_ToggleChangeSprite>& t) {
  t.Field("target", &UI_ToggleChangeSprite::target)
      .Field("onSprite", &UI_ToggleChangeSprite::onSprite)
      .Field("offSprite", &UI_ToggleChangeSprite::offSprite);
}

void UI_ToggleChangeSprite::OnStarted() {
  FollowToggle(*this, [this](bool isOn) { onValueChanged(isOn); });
}

void UI_ToggleChangeSprite::onValueChanged(bool isOn) { target->SetSprite(isOn ? onSprite : offSprite); }

}  // namespace lf
