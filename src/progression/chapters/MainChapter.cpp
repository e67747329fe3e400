/*
 * Describes the stored fields of both kinds of main chapter, finds their place in the chapter
 * group, and turns an override entry into a chapter that can be played. For an override,
 * GetChapterData looks in the chapter manager's mainChapterCache and calls Build on a miss. Build
 * copies the template, gives the copy the entry's own id, texts and difficulty, then clones every
 * node and swaps in the replacement patterns. Later requests for the same id get that same copy,
 * together with whatever state a run has left on it, for as long as the cache keeps it.
 */
#include "progression/chapters/MainChapter.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "progression/chapters/ChapterManager.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternBase.h"

namespace lf {
namespace {

const RegisterTypes<MainChapter, OverrideMainChapter> registered;

// By id, so that the copy built for an entry answers as the entry does.
int ProgressIndexOf(const std::string& id) {
  const auto chapters = ChapterManager::Instance().GetMainChapterGroup();
  for (size_t i = 0; i < chapters.size(); ++i) {
    if (chapters[i]->GetID() == id) return static_cast<int>(i);
  }
  // An id that is not in the main chapter group gives -1, so callers must not use the result as an
  // index unchecked.
  return -1;
}

}  // namespace

void MainChapter::Describe(Type<MainChapter>& t) {
  t.Base<NormalChapterData>()
      .Field("chapterEnvironmentGroupId", &MainChapter::chapterEnvironmentGroupId)
      .Field("chapterHeroRoadBackgroundImage", &MainChapter::chapterHeroRoadBackgroundImage)
      .Field("chapterCardBackgroundImage", &MainChapter::chapterCardBackgroundImage)
      .Field("chapterCardRewardBackgroundGradientColor", &MainChapter::chapterCardRewardBackgroundGradientColor)
      .Field("chapterCardShadowColor", &MainChapter::chapterCardShadowColor);
}

int MainChapter::GetMainChapterProgressIndex() const { return ProgressIndexOf(id); }

void OverrideMainChapter::OverridePatternSetting::Describe(Type<OverridePatternSetting>& t) {
  t.Field("stageId", &OverridePatternSetting::stageId)
      .Field("patternIndex", &OverridePatternSetting::patternIndex)
      .Field("pattern", &OverridePatternSetting::pattern);
}

void OverrideMainChapter::Describe(Type<OverrideMainChapter>& t) {
  t.Field("id", &OverrideMainChapter::id)
      .Field("templateChapter", &OverrideMainChapter::templateChapter)
      .Field("difficultyId", &OverrideMainChapter::difficultyId)
      .Field("enterMilestoneEnvironmentState", &OverrideMainChapter::enterMilestoneEnvironmentState)
      .Field("overridePatternSettings", &OverrideMainChapter::overridePatternSettings)
      .Field("previousChapterId", &OverrideMainChapter::previousChapterId)
      .Field("chapterName", &OverrideMainChapter::chapterName)
      .Field("chapterIndexText", &OverrideMainChapter::chapterIndexText)
      .Field("chapterEnvironmentGroupId", &OverrideMainChapter::chapterEnvironmentGroupId);
}

std::string OverrideMainChapter::GetLocalizedName() const { return ChapterText(chapterName); }

std::string OverrideMainChapter::GetLocalizedIndexText() const { return ChapterText(chapterIndexText); }

int OverrideMainChapter::GetMainChapterProgressIndex() const { return ProgressIndexOf(id); }

// Build and the image and colour getters all reach the template through here, so an entry without
// one fails with its id in the message instead of dereferencing null.
MainChapter& OverrideMainChapter::Template() const {
  if (IsTemplateChapterNull()) Throw("Chapter {} has no template chapter", id);
  return *templateChapter;
}

std::shared_ptr<ChapterDataBase> OverrideMainChapter::GetChapterData() {
  auto& cache = ChapterManager::Instance().mainChapterCache;
  // Build runs before anything is inserted, so if it throws, the cache holds no entry for this id
  // and the next request tries again.
  if (!cache.contains(id)) cache.emplace(id, Build());
  return cache.at(id)->GetChapterData();
}

std::shared_ptr<MainChapter> OverrideMainChapter::Build() const {
  // CreateInstance also marks the copy as dynamic, so calling it again on the copy returns the
  // copy itself.
  const auto copy = std::static_pointer_cast<MainChapter>(Template().CreateInstance());
  copy->ChangeID(id)
      .ChangeChapterNameKey(chapterName)
      .ChangeChapterIndexKey(chapterIndexText)
      .ChangeDifficultyId(difficultyId)
      .ChangePreviousChapterId(previousChapterId)
      .ChangeEnterMilestoneEnvironmentState(enterMilestoneEnvironmentState);
  // Checked up front because OverridePatterns passes over settings for other nodes: a mistyped
  // stage id would match none of them and be dropped without a word.
  for (const OverridePatternSetting& setting : overridePatternSettings) {
    if (!copy->GetStageById(setting.stageId)) Throw("Chapter {} overrides an unknown stage {}", id, setting.stageId);
  }
  for (std::shared_ptr<NodeStage>& node : copy->stages) {
    // Cloned before its patterns are replaced, so that the changes cannot reach a node the
    // template still holds.
    node = Assets::Clone(*node);
    OverridePatterns(*node);
  }
  return copy;
}

void OverrideMainChapter::OverridePatterns(NodeStage& node) const {
  // Sorted by index, so that appended patterns arrive in order whatever order the settings are
  // listed in. For a node with 3 patterns, settings for 4 and then 3 are applied as 3 and 4, and
  // both append; taken as listed, 4 would be refused.
  std::map<int, std::shared_ptr<StagePatternBase>> replacements;
  for (const OverridePatternSetting& setting : overridePatternSettings) {
    if (setting.stageId != node.id) continue;
    // The emplace fails when the index is already there, which is how a second override of the
    // same pattern is caught.
    if (setting.patternIndex < 0 || !replacements.emplace(setting.patternIndex, setting.pattern).second) {
      Throw("Chapter {}: pattern {} of stage {} is overridden twice or out of range", id, setting.patternIndex,
            node.id);
    }
  }
  for (const auto& [index, pattern] : replacements) {
    // Counted anew on each pass, as the line that appends makes the list longer. An index beyond
    // the count would leave a gap: with 3 patterns, 5 alone throws.
    const int count = static_cast<int>(node.stagePatterns.size());
    if (index > count)
      Throw("覆寫Pattern導致有多餘空缺的Pattern。 CHID={0}, StageID={1}, Index={2}", id, node.id, count);
    // Adds an empty slot, which the next line fills.
    if (index == count) node.stagePatterns.emplace_back();
    node.stagePatterns[index] = pattern;
  }
}

}  // namespace lf
