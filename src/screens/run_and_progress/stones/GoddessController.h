// The scene behind the goddess page: the goddess, her sky and the current character. It slides in and out with the
// page.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class Animator;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;

class GoddessController : public SceneSingleton<GoddessController> {
 public:
  Ref<SceneObject> root;

  static void Describe(Type<GoddessController>& t);

  void ChangerCharacterView();
  // Always another than the one that is playing.
  void PlayRandomCharacterAnimation();
  void DoSlide(bool isFadeIn, bool isToLeft);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  struct GoddessSpritePack {
    Ref<SpriteRenderer> spriteRenderer;
    float originalAlpha;
  };

  void OnViewPageChangeStart(std::string_view leaving, std::string_view coming);
  void OnViewPageChangeEnd();
  Animator& CharacterAnimator() const;

  Ref<SpriteRenderer> skyMR;
  Ref<Transform> slideObject;
  float slideOffset = 10.f;  // world units
  float slideTime = 0.5f;
  Ref<SortingGroup> characterRoot;
  Ref<ParticleSystem> clickParticle;
  std::vector<GoddessSpritePack> goddessSpritePacks;
  Sequence fadeSequence;
  Ref<SceneObject> currentCharacterView;
};

}  // namespace lf
