/*
 * Offers one event whose chapter is drawn at random from chapterPool. GetChapterData checks the
 * pool, draws an entry, copies that entry's chapter and puts the event's own id and name key on
 * the copy. The difficulty belongs to the drawn chapter, so asking the event itself for it throws.
 */
#include "progression/events/PickOneChapter_EventChapter.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "progression/chapters/ChapterDataBase.h"
#include "stage/NodeStage.h"

namespace lf {
namespace {
const RegisterTypes<PickOneChapter_EventChapter> registered;
}

void PickOneChapter_EventChapter::Describe(Type<PickOneChapter_EventChapter>& t) {
  using Self = PickOneChapter_EventChapter;
  t.Field("id", &Self::id)
      .Field("chapterName", &Self::chapterName)
      .Field("chapterIndexText", &Self::chapterIndexText)
      .Field("previousChapterId", &Self::previousChapterId)
      .Field("chapterPool", &Self::chapterPool);
  DescribeCardAndSchedule(t);
}

std::shared_ptr<ChapterDataBase> PickOneChapter_EventChapter::GetChapterData() {
  if (chapterPool.empty()) Throw("PickOneChapter_EventChapter的挑選清單是空白的！");
  // The index goes straight into chapterPool, so with three entries it has to be 0, 1 or 2. The
  // size is passed as the excluded end.
  const int index = Random::Range(0, static_cast<int>(chapterPool.size()));
  // A null entry also casts to null, so it ends in the same throw as an entry of the wrong kind.
  auto* entry = dynamic_cast<IChapterFactory*>(chapterPool[index].get());
  if (!entry) Throw("Item {} in the pool of {} is not a chapter", index, id);
  // The chapter of an override entry is a copy already, which CreateInstance alone would hand over to be renamed.
  const std::shared_ptr<ChapterDataBase> copy = Assets::Clone(*entry->GetChapterData())->CreateInstance();
  // GetPlayStatus looks the event up under this same id, not under that of the drawn chapter.
  copy->ChangeID(id).ChangeChapterNameKey(chapterName);
  return copy;
}

std::string PickOneChapter_EventChapter::GetLocalizedName() const { return ChapterText(chapterName); }

std::string PickOneChapter_EventChapter::GetDifficultyId() const {
  Throw("GetDifficultyId is not implemented for {}: the drawn chapter has the difficulty", id);
}

}  // namespace lf
