// The game's general dialog: a title, a text, perhaps a picture, and buttons. Any of its texts may be a term.
//
//   UI_MessageBox::Show("Title_Info", question, {{"Confirm", {this, accept}}, {"Cancel", {}, BtnColor::Red}});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/elements/ViewElementPools.h"

namespace lf {

class Button;
class Image;
class Localize;
class Sprite;
class UI_BtnVisualControlPalette;

class UI_MessageBox : public Component, public IViewElementLifeCycle, public IViewElementInjectable {
 public:
  enum class BtnLayout { Horizon, Vertical };
  enum class BtnColor { Green, Yellow, Red };

  struct BtnWrapper {
    std::string text;
    Callback<> OnClick = {};
    BtnColor color = BtnColor::Green;
    bool interactable = true;
  };

  static constexpr float autoLeaveTime = 5.f;  // seconds

  // Replaces what an open box shows. `OnAutoClose` adds a button that counts down and presses itself.
  static void Show(const std::string& title, const std::string& content, std::vector<BtnWrapper> btns,
                   std::shared_ptr<Sprite> sprite = nullptr, BtnLayout layout = BtnLayout::Horizon,
                   Callback<> OnAutoClose = {}, bool CloseOnAnyBtnClick = true);
  static void Close();

  // An empty title hides its ribbon.
  void SetText(const std::string& title, const std::string& content);

  void OnStartShow() override;
  void OnBeforeLeave() override;
  static void Describe(Type<UI_MessageBox>& t);

 protected:
  void OnCreated() override { Init(); }

 private:
  void Init();
  void OnBackKey() { Close(); }
  void AddButton(const BtnWrapper& btn);
  ViewElement& RequestButton(Callback<> OnClick);
  Routine AutoClose(Ref<Localize> localize, Ref<Button> closeBtn);

  Ref<Image> image;
  Ref<ViewElement> btnTemplate;
  Ref<SceneObject> btnHroizonContainer;
  Ref<SceneObject> btnVerticalContainer;
  Ref<Localize> titleLocalize;
  Ref<Localize> contentLocalize;
  std::vector<std::shared_ptr<UI_BtnVisualControlPalette>> btnPalette;  // by BtnColor
  ViewElementRequestedPool viewElementPool;

  int requestCount = 0;
  // The latest request.
  std::vector<BtnWrapper> btns;
  BtnLayout layout = BtnLayout::Horizon;
  bool closeOnAnyBtnClick = true;
  Callback<> OnAutoClose;
  RoutineHandle AutoCloseRoutine;
};

}  // namespace lf
