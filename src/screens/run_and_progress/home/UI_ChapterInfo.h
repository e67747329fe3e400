// The chapter panel of the home page: the name of the chapter to play, and the road through its area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class IChapterFactory;
class Image;
class Localize;
class Slider;
class Sprite;

// One chapter on the road, with its prize in a bubble until that is claimed.
class WelcomChapterDot : public Component {
 public:
  static void Describe(Type<WelcomChapterDot>& t);

  // `area` is an environment group id.
  void SetView(int area, int levelIndex);
  void SetView(const std::string& chapterId);
  void SetImage(std::shared_ptr<Sprite> sprite);
  void SetBubbleVisible(bool isVisible) { bubble->SetActive(isVisible); }

 private:
  Ref<SceneObject> bubble;
  Ref<Image> image;
  Ref<Image> contentImage;
  Color normalColor;
  Color unlockColor;
};

class UI_ChapterInfo : public ViewElementLifeCycle {
 public:
  static void Describe(Type<UI_ChapterInfo>& t);

  void SetContent();
  void PrepareDots();
  // One more dot between the first and the last.
  WelcomChapterDot& Generate();

  void OnBeforeShow() override { SetContent(); }
  void OnChangedPage() override { SetContent(); }

 protected:
  void OnCreated() override;

 private:
  std::shared_ptr<IChapterFactory> ChooseChapter();
  void MoveSlider(int position, int count);

  Ref<SceneObject> dotRoot;
  Ref<WelcomChapterDot> dotTemplate;
  Ref<Slider> slider;
  Ref<Image> playerIcon;
  std::shared_ptr<Sprite> passedNode;
  std::shared_ptr<Sprite> normalNode;
  Material shineMaterial;
  Ref<Localize> titleText;
  Ref<Localize> chapterText;
  Ref<SceneObject> progressLine;
  Ref<Button> heroRoadBtn;
  Ref<WelcomChapterDot> firstPoint;
  Ref<WelcomChapterDot> lastPoint;
  std::vector<Ref<WelcomChapterDot>> dots;
};

}  // namespace lf
