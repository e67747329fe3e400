// An event that plays one chapter drawn from a pool, under the event's own id and name.
#pragma once

#include "progression/events/ScheduledEvent.h"

namespace lf {

class PickOneChapter_EventChapter : public QueryableData, public PicturedEvent {
 public:
  std::string id;
  // Term keys under "Chapter/".
  std::string chapterName;
  std::string chapterIndexText;
  std::string previousChapterId;
  std::vector<std::shared_ptr<QueryableData>> chapterPool;  // entries of any kind

  static void Describe(Type<PickOneChapter_EventChapter>& t);

  std::string GetID() const override { return id; }
  // Draws anew at each call.
  std::shared_ptr<ChapterDataBase> GetChapterData() override;
  std::string GetFacotryPreviousChapterId() const override { return previousChapterId; }
  std::string GetLocalizedName() const override;
  std::string GetLocalizedIndexText() const override { return IndexTextOf(chapterIndexText); }
  // Throws: ask the drawn chapter.
  std::string GetDifficultyId() const override;
};

}  // namespace lf
