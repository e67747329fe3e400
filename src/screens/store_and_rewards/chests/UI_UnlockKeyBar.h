// Shows the keys against their cap and the time until the next one. Its own button leads to the key store.
#pragma once

#include <memory>

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Sprite;
class Text;
class UI_ProgressBar;

class UI_UnlockKeyBar : public ViewElementLifeCycle {
 public:
  Ref<UI_ProgressBar> progressBar;
  Ref<Text> keyCountText;
  std::shared_ptr<Sprite> keyIcon;
  Ref<SceneObject> fullTip;

  static void Describe(Type<UI_UnlockKeyBar>& t);
  static void ShowKeyStore();

  void OnStartShow() override;
  void OnStartLeave() override { update = false; }

 protected:
  void OnStarted() override;

 private:
  void OnFrame() override;
  void RefreshView();

  bool update = false;
};

}  // namespace lf
