// The trophy cabinet, its tiles, and the window that tells of one trophy.
#pragma once

#include "view/elements/ViewElementLifeCycle.h"

namespace lf {

class Button;
class Image;
class Localize;
class UI_CharacterInfoValueList;
struct TrophyData;

// A trophy's picture as won and as not yet won.
struct TrophyLook {
  Ref<Image> getIcon;
  Ref<Image> ungetIcon;
  Ref<SceneObject> getRoot;
  Ref<SceneObject> ungetRoot;

  static void Describe(Type<TrophyLook>& t);
  void Show(const TrophyData& trophy) const;
};

class UI_TrophyItem : public Component {
 public:
  static void Describe(Type<UI_TrophyItem>& t);

  // `shown` is a row of the trophy table.
  void Bind(const TrophyData& shown);
  void FreshView();

 private:
  void Open();

  const TrophyData* trophy = nullptr;
  Ref<Button> btn;
  Ref<SceneObject> NotifyObject;
  TrophyLook look;
};

class UI_TrophyCabin : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_TrophyCabin>& t);

  void FreshView();
  void OnBeforeShow() override;

 private:
  void Init();

  Ref<SceneObject> itemContainer;
  Ref<UI_TrophyItem> itemTemplate;
  Ref<UI_CharacterInfoValueList> characterInfoValueList;
  Ref<Localize> trophyTitleParamManager;
  std::vector<Ref<UI_TrophyItem>> items;
};

class UI_TrophyInfo : public ViewElementLifeCycle, public IViewElementInjectable {
 public:
  static void Describe(Type<UI_TrophyInfo>& t);

  void Show(const TrophyData& trophy);

 protected:
  void OnCreated() override;

 private:
  TrophyLook look;
  Ref<Localize> title;
  Ref<Localize> description;
  Ref<Button> backBtn;
};

}  // namespace lf
