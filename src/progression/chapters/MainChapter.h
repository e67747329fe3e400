// The two kinds of numbered chapter: one with its own graph, and one that is built from another's.
#pragma once

#include "progression/chapters/ChapterInterfaces.h"
#include "progression/chapters/NormalChapterData.h"

namespace lf {

// Its own entry, so a run's state lives on the asset.
class MainChapter : public NormalChapterData, public IMainChapterData {
 public:
  int chapterEnvironmentGroupId = 0;
  std::shared_ptr<Sprite> chapterHeroRoadBackgroundImage;
  std::shared_ptr<Sprite> chapterCardBackgroundImage;
  std::vector<Color> chapterCardRewardBackgroundGradientColor;
  Color chapterCardShadowColor;

  static void Describe(Type<MainChapter>& t);

  std::shared_ptr<ChapterDataBase> GetChapterData() override {
    return std::static_pointer_cast<ChapterDataBase>(shared_from_this());
  }
  std::string GetFacotryPreviousChapterId() const override { return previousChapterId; }
  std::string GetLocalizedName() const override { return NormalChapterData::GetLocalizedName(); }
  std::string GetLocalizedIndexText() const override { return NormalChapterData::GetLocalizedIndexText(); }
  void OnEnterChapterFactory(ChapterDataBase&) override {}
  void OnLeaveChapterFactory(ChapterDataBase&) override {}

  int GetChapterEnvironmentGroupId() const override { return chapterEnvironmentGroupId; }
  int GetMainChapterProgressIndex() const override;
  std::shared_ptr<Sprite> GetChapterHeroRoadBackgroundImage() const override { return chapterHeroRoadBackgroundImage; }
  std::shared_ptr<Sprite> GetChapterCardBackgroundImage() const override { return chapterCardBackgroundImage; }
  std::vector<Color> GetChapterCardRewardBackgroundGradientColor() const override {
    return chapterCardRewardBackgroundGradientColor;
  }
  Color GetChapterCardShadowColor() const override { return chapterCardShadowColor; }
};

// A copy of a template chapter with its own names and difficulty, in which single patterns are replaced. The copy
// keeps the template's environment group: ask the entry for that.
class OverrideMainChapter : public QueryableData, public IMainChapterData {
 public:
  struct OverridePatternSetting {
    std::string stageId;
    int patternIndex = 0;  // one past the node's last pattern appends
    std::shared_ptr<StagePatternBase> pattern;

    static void Describe(Type<OverridePatternSetting>& t);
  };

  std::string id;
  std::shared_ptr<MainChapter> templateChapter;
  std::string difficultyId;
  int enterMilestoneEnvironmentState = 0;
  std::vector<OverridePatternSetting> overridePatternSettings;
  std::string previousChapterId;
  // Term keys under "Chapter/".
  std::string chapterName;
  std::string chapterIndexText;
  int chapterEnvironmentGroupId = 0;

  static void Describe(Type<OverrideMainChapter>& t);

  std::string GetID() const override { return id; }
  Rows GetData() const override { return {}; }
  bool IsTemplateChapterNull() const { return !templateChapter; }

  // Built once, and kept by the chapter manager.
  std::shared_ptr<ChapterDataBase> GetChapterData() override;
  std::string GetFacotryPreviousChapterId() const override { return previousChapterId; }
  std::string GetLocalizedName() const override;
  std::string GetLocalizedIndexText() const override;
  void OnEnterChapterFactory(ChapterDataBase&) override {}
  void OnLeaveChapterFactory(ChapterDataBase&) override {}

  int GetChapterEnvironmentGroupId() const override { return chapterEnvironmentGroupId; }
  int GetMainChapterProgressIndex() const override;
  std::shared_ptr<Sprite> GetChapterHeroRoadBackgroundImage() const override {
    return Template().chapterHeroRoadBackgroundImage;
  }
  std::shared_ptr<Sprite> GetChapterCardBackgroundImage() const override {
    return Template().chapterCardBackgroundImage;
  }
  std::vector<Color> GetChapterCardRewardBackgroundGradientColor() const override {
    return Template().chapterCardRewardBackgroundGradientColor;
  }
  Color GetChapterCardShadowColor() const override { return Template().chapterCardShadowColor; }

 private:
  MainChapter& Template() const;
  std::shared_ptr<MainChapter> Build() const;
  void OverridePatterns(NodeStage& node) const;
};

}  // namespace lf
