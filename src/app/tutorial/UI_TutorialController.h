// Walks a chain of tutorial steps: opens one, presses the control that it stands for, and opens the next.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace lf {

class Button;
class ParticleSystem;
class UI_TutorialStepController;

class UI_TutorialController : public Component {
 public:
  using Step = UI_TutorialStepController;

  Ref<ParticleSystem> transitionParticle;  // as the first run starts
  std::vector<Ref<Step>> stepControllers;

  static void Describe(Type<UI_TutorialController>& t);

  // Throws unless exactly one step has that id.
  Step& Item(const std::string& stepId) const;
  // Opens the step, at once or in the course of its little scene.
  void TriggerTutorialStep(Step& step);
  // Whether a step is open.
  bool IsGuiding() const;

 private:
  // Closes any other step: one that stood aside may have been left behind by the player.
  void Begin(Step& step);
  void OnNext(Step& step);
  // False when the step stays open for another press.
  bool OnClickStepNext(Step& step);
  void AllowSwipingUnlessGuiding() const;
  static void ClickBtn(Button* button);

  Routine FirstRun(Ref<Step> step);
  Routine IntroduceCoinElf(Ref<Step> step);
  Routine TeachSwoop(Ref<Step> step);
  Routine ShowStoneList(Ref<Step> step);
  Routine ShowStoneSlots(Ref<Step> step);
};

}  // namespace lf
