// The landing with a chest. Its pattern decides whether the chest is taken along, to be granted with the run's result,
// or opened on the spot; the player confirms. The hero is healed meanwhile.
#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "stage/stations/StageStationBase.h"

namespace lf {

class Figure;
class StagePatternMileStone;
struct ChestResult;

class MileStoneController : public StageStationBase<MileStoneController> {
 public:
  LF_NESTED_ENUM(ChooseResult, None, Take, InstantOpen);

  static void Describe(Type<MileStoneController>& t);

  // The running node's current pattern must be a milestone.
  void Enter() override;
  void OnEnterEnd() override;
  void Leave() override;
  // A task that runs beside the visit.
  Routine StageRecover();

  // The confirm button. It acts once in a visit.
  void Confirm();

 private:
  // False exactly at the chapter's end.
  bool IsContinueGamePlay() const;
  std::string PreviewChestSettingId() const;
  ChooseResult Result() const;

  Routine RunVisit();
  void Bind();
  void OnUIStartShow();
  void ShowCard(const char* key, ChooseResult meaning);
  void SetDialogText(const char* term);
  void ResetPreviewObjActive();
  void ShowChestInfo();

  void OnTake();
  Routine OnInstantOpen();
  // The two outcomes, without their show. Each returns whether there was a chest.
  bool TakeChest();
  std::optional<ChestResult> OpenChest();
  // The goal of a chapter that ends, where the run's result is won.
  bool IsChapterEnd() const;
  void KeepResultAtQuit();
  void TakeResultWithChest();
  void LogVisit() const;

  std::shared_ptr<Timeline> victoryInTimelineAsset;
  std::shared_ptr<Timeline> takeChestTimelineAsset, characterTakeChestTimelineAsset;
  // After the chest was opened: at the chapter's end, and when the run goes on.
  std::shared_ptr<Timeline> sellChestAndLeaveTimelineAsset, characterSellChestAndLeaveTimelineAsset;
  std::shared_ptr<Timeline> sellChestTimelineAsset, characterSellChestTimelineAsset;
  Ref<Figure> chestView;
  Ref<SceneObject> previewObjArrowUp;  // the way home
  Ref<Transform> playerPosDummy;
  Vec3 playerSupposePos{0.f};

  // Of this visit. The pattern is kept, as the node may move on before the visit's routine is over.
  std::shared_ptr<StagePatternMileStone> stagePattern;
  bool isContinue = false;
  bool isConfirmed = false;
  bool isChestSettled = false;  // taken or opened
};

}  // namespace lf
