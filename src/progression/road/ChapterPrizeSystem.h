// The prizes at chosen stages of the main chapters. Each is claimed once from the mission board, after its stage has
// reached the chapter's stored record.
#pragma once

#include <optional>

#include "economy/prizes/FixedPrizes.h"
#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

// content/design/ChapterPrizeSetting.json
class ChapterPrizeSetting : public Asset {
 public:
  struct ChapterPrizeItem {
    int priority = 0;  // higher ones are listed first
    std::string stageId;
    std::vector<CurrencyUsageData> currencyPrize;
    std::vector<lf::ChestPrize> chestPrize;

    static void Describe(Type<ChapterPrizeItem>& t);
  };

  struct ChapterPrize {
    std::string chapterId;
    std::vector<ChapterPrizeItem> chapterPrizeItems;

    static void Describe(Type<ChapterPrize>& t);

    // Null for none.
    const ChapterPrizeItem* GetChapterPrizeItem(const std::string& stageId) const;
  };

  std::vector<ChapterPrize> chapterPrizes;

  static void Describe(Type<ChapterPrizeSetting>& t);
};

// The claims of one chapter.
struct ChapterPrizeStatus {
  using Items = std::vector<const ChapterPrizeSetting::ChapterPrizeItem*>;

  std::string chapterId;
  std::vector<std::string> alreadyGetPrizeStage;

  static void Describe(Type<ChapterPrizeStatus>& t);

  // The unclaimed items by priority, those whose stage is still ahead included.
  Items GetAvaliableChapterPrizeItem() const;
  bool CheckStagePrizeHasGetPrize(const std::string& stageId) const;
  bool IsStageCanPrize(const std::string& stageId) const;
  bool IsAnyStateCanPrize() const;

  // `OnComplete` is called when the reward page has gone, and not at all for a claim that is refused.
  void Reward(const std::string& stageId, Callback<> OnComplete);

 private:
  const ChapterPrizeSetting::ChapterPrize& chapterPrize() const;
  std::optional<GrantedPrizes> GetPrize(const std::string& stageId) const;
};

class ChapterPrizeSystem : public SceneSingleton<ChapterPrizeSystem> {
 public:
  using ChapterPrizeStatus = lf::ChapterPrizeStatus;

  void Init();

  // Both are null for a chapter without prizes, and the status also before Init.
  static const ChapterPrizeSetting::ChapterPrize* GetChapterPrize(const std::string& chapterId);
  ChapterPrizeStatus* GetChapterPrizeStatus(const std::string& chapterId);

  ChapterPrizeStatus::Items GetAvaliableChapterPrizeItem(const std::string& chapterId);
  bool IsAnyChapterPrizeAvaliable() const;
  // Has nothing to do as long as every question reads the chapter's record anew.
  void RefreshChapterPrizeStatus() {}

 private:
  bool isInit = false;
  std::vector<ChapterPrizeStatus> chapterPrizeStatus;
};

}  // namespace lf
