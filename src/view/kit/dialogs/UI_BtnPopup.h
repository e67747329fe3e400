// A small menu of buttons and lines of information that pops up beside a target. Any tap closes it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Sprite;

class UI_BtnPopup : public Component, public IViewElementInjectable {
 public:
  // The lower corner of the menu that lies on the target.
  enum class PopupPosition { Left, Right };

  struct BtnWrapper {
    std::string term;
    Callback<> OnClick = {};
    bool interactable = true;
  };
  struct ExtraMesWrapper {
    std::shared_ptr<Sprite> icon;
    std::string text;
  };

  // The offset is in the world, and the duration is that of popping up and of closing.
  static void ShowPopup(std::vector<BtnWrapper> items, std::vector<ExtraMesWrapper> extraMsgs, const Transform& target,
                        PopupPosition popupPos, Vec3 offect = Vec3(0.f), float duration = 0.2f);
  void HidePopup(float duration);

  static void Describe(Type<UI_BtnPopup>& t);

 protected:
  void OnCreated() override;

 private:
  Button& GenerateButton();
  void AddLine(const ExtraMesWrapper& line);
  void AddButton(const BtnWrapper& item, float duration);
  void CloseOnClick(Button& button, Callback<> action, float duration);
  void PopUp(Vec3 position, PopupPosition popupPos, float duration);

  Ref<Button> templete;
  Ref<RectTransform> root;
  Ref<ViewElement> abalityText;
  Ref<SceneObject> abalityTextRoot;
  ViewElementRequestedPool abalityTextPool;
  std::deque<Ref<Button>> pool;
  std::deque<Ref<Button>> inUseBtn;
};

}  // namespace lf
