// Gives an element of a page its sounds: when it is shown, hidden, pressed and so on, as long as it is interactable.
//
//   "SimpleSFXPlayer": [{ "playTiming": "OnClickDown", "_audioName": "UI/BtnGeneric" }]
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"

namespace lf {

class SimpleSFXPlayer : public Component, public IHoverHandler, public IPressHandler, public IScrollHandler {
 public:
  LF_NESTED_ENUM(PlayTiming, OnShown, OnHidden, OnHoverEnter, OnHoverExit, OnClickUp, OnClickDown, OnScroll, DontPlay);

  struct PlayerModule {
    PlayTiming playTiming = PlayTiming::OnShown;
    std::string _audioName;

    static void Describe(Type<PlayerModule>& t);
  };

  bool m_Interactable = true;
  // Set once the component has started. Content sets it to have the very first showing heard too.
  bool playOnAwake = false;
  // Only the first of each timing plays.
  std::vector<PlayerModule> playerModules;

  // By its own flag, by the control on its object and by the groups above it.
  virtual bool IsInteractable() const;

  void OnPointerEnter(const PointerEvent&) override { Play(PlayTiming::OnHoverEnter); }
  void OnPointerExit(const PointerEvent&) override { Play(PlayTiming::OnHoverExit); }
  void OnPointerDown(const PointerEvent&) override { Play(PlayTiming::OnClickDown); }
  void OnPointerUp(const PointerEvent&) override { Play(PlayTiming::OnClickUp); }
  void OnScroll(const PointerEvent&) override { Play(PlayTiming::OnScroll); }
  bool TakesScroll() const override { return false; }

  static void Describe(Type<SimpleSFXPlayer>& t);

 private:
  void OnStarted() override { playOnAwake = true; }
  void OnEnabled() override { Play(PlayTiming::OnShown); }
  void OnDisabled() override { Play(PlayTiming::OnHidden); }
  // Quitting hides everything, and must not bring an audio controller back to life.
  void OnAppQuit() override { playOnAwake = false; }

  void Play(PlayTiming timing) const;
};

}  // namespace lf
