// Owns everything that lives for one run and is shared by its parts: the hero, the flags and counters, the executors in
// which the run is stepped, and the pools of stage objects. The run's life from start to result is in RunLife.cpp,
// the hero's fall and the continue in RunGameOver.cpp, and what follows at home in RunAftermath.cpp.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tasks/TaskExecutor.h"
#include "foundation/SceneSingleton.h"
#include "services/ads/AdTypes.h"

namespace lf {

class ChapterDataBase;
class Figure;
class GoldDigger;
class Hero;
class IChapterFactory;
class IEffectableObject;
class ObjectPool;
class ParticleSystem;
class ReferenceLinker;
class StageObject;
class StageObjectTypeData;
class StagePatternBase;
class TalentData;
class WorldRenderer;
class WorldText;
enum class StageObjectEnum;

class GamePlayController : public SceneSingleton<GamePlayController> {
 public:
  LF_NESTED_ENUM(LastPlayChapterType, Main, Event, Character);

  static constexpr Color colorHide{1.f, 1.f, 1.f, 0.f};

  // Set in the scene
  Ref<Hero> heroTemplate;
  Ref<SceneObject> effectParMonsterDieTemplate;
  Ref<SceneObject> effectParMonsterGetHitTemplate;
  Ref<GoldDigger> goldDiggerInstance;
  Curve HeroDieShineColorCurve = Curve::Between(0.f, 1.f);
  Ref<Figure> heroWakeUpGod;
  Ref<WorldRenderer> heroWakeUpGodMesh;
  Ref<SceneObject> poolFolder;
  Ref<ParticleSystem> warnPar;
  Ref<WorldText> titleHintText;
  Ref<WorldText> whiteHintText;
  Ref<WorldText> redWarningText;
  Ref<WorldText> yellowBonusText;
  Color SkillBtnReadyColor{1.f, 1.f, 1.f, 0.7881f};
  Color SkillBtnNormalColor{1.f, 1.f, 1.f, 0.3490196f};

  Ref<Hero> hero;              // none between runs
  Ref<SceneObject> tmpFolder;  // emptied when a run ends
  Ref<SceneObject> stageObjectFolder;

  // The main loop resumes the first unless the run is paused, and the second in every frame of a run.
  TaskExecutor gamePlayUpdateExecuter;
  TaskExecutor gamePlayUnpauseUpdateExecuter;

  bool isGaming = false;
  bool isPause = false;
  bool isFailed = false;  // the hero fell, time ran out, or the player left
  bool isPlayerDied = false;
  bool isExiting = false;
  bool isContinueing = false;  // the continue is on offer
  bool hasContinue = false;    // this run's one continue is used
  bool isHeroDiedOrResurrectionAnimation = false;
  bool isLockPauseButton = false;
  bool isDontFall = false;           // the world's scrolling is held
  bool isSkipMonsterLevels = false;  // asks the wave to end early, once
  bool isAddedPlayTime = false;      // this run has spent its play of an event chapter
  bool isInGamePlayResult = false;
  bool isRedeemeEnable = false;  // a lost chest may be offered at home
  bool isResultTaken = false;
  bool redeemeChestDialogShowed = false;
  LastPlayChapterType lastPlayChapter = LastPlayChapterType::Main;

  std::shared_ptr<StagePatternBase> currentLogicPattern;
  float currentGameDistance = 0.f;   // world units fallen in this wave
  float gamePlayTime = 0.f;          // seconds of unpaused play
  float gamePlayFightingTime = 0.f;  // seconds in this node's waves
  // The name of each finished wave and the seconds that it took.
  std::vector<std::pair<std::string, float>> chapterInfo;
  int autoBtnSwitchTimes = 0;
  float globalEnemySaturation = 1.f;

  std::string ownedChestIdInGameplay;  // empty for none
  int starDustInGameplay = 0;
  float coinInGameplay = 0.f;        // as the run shows it
  float totalCoinInGameplay = 0.f;   // to be banked at the run's end
  int bankedCoinToShow = 0;          // banked, and shown when home is up
  int totalCoinTimes = 0;            // calls of AddCoin
  float skillPowerInGameplay = 0.f;  // 1 is one use of the skill
  std::shared_ptr<TalentData> proactiveDataInGamePlay;
  bool isSkillBtnActive = false;

  Event<> OnExitGamePlay;

  static void Describe(Type<GamePlayController>& t);
  void Init();

  // Null between runs.
  IEffectableObject* HeroEffectableObject() const;
  // Half the width and half the height of the play field.
  static Vec2 GameSize();
  static float MonsterSpawnY();
  static std::shared_ptr<StageObjectTypeData> GetStageObjectTypeData();
  bool IsEventChapter() const { return lastPlayChapter != LastPlayChapterType::Main; }

  // A run that has reached its chapter's goal keeps at a clean quit what its end would keep: the goal says how. The
  // call comes while the run goes on, also after a chest opened at the goal has taken the result. A new run forgets it.
  void KeepResultAtQuit(Callback<> keep) { keepResultAtQuit = std::move(keep); }
  void OnAppQuit() override;

  ResumableTask AddToUpdateExecuter(ResumableTask task) { return gamePlayUpdateExecuter.Add(std::move(task)); }
  void RemoveFromUpdateExecuter(const ResumableTask& task) { gamePlayUpdateExecuter.Remove(task); }
  ResumableTask AddToUnpauseUpdateExecuter(ResumableTask task) {
    return gamePlayUnpauseUpdateExecuter.Add(std::move(task));
  }
  void RemoveFromUnpauseUpdateExecuter(const ResumableTask& task) { gamePlayUnpauseUpdateExecuter.Remove(task); }

  // Throws for a kind that has no template.
  StageObject* SpawnStageObject(StageObjectEnum stageObjectType, Vec3 spawnPos);
  StageObject* SpawnStageObject(StageObjectEnum monsterType, Vec3 spawnPos, int unitCoinWeight,
                                int unitSkillPowerWeight);
  // An entry of a wave, just below the screen.
  template <class SpawnData>
  StageObject* SpawnStageObject(const SpawnData& spawnData, float x) {
    return SpawnStageObject(spawnData.monsterType, Vec3(x, MonsterSpawnY(), 0.f));
  }
  template <class SpawnData>
  StageObject* SpawnStageObject(const SpawnData& spawnData, float x, int unitCoinWeight, int unitSkillPowerWeight) {
    return SpawnStageObject(spawnData.monsterType, Vec3(x, MonsterSpawnY(), 0.f), unitCoinWeight, unitSkillPowerWeight);
  }
  ObjectPool* CreatObjectPool(StageObjectEnum type, SceneObject& objectTemplate);

  // The Gain forms apply the hero's bonus; the Add forms do not.
  void GainCoin(float coin);
  void AddCoin(int coin);
  int GetCurrentCoin() const { return TruncateToInt(coinInGameplay); }
  int EffectGainCoinRatio() const;
  float GetGainCoinRatio() const { return 1.f + static_cast<float>(EffectGainCoinRatio()); }
  void GainSkillPower(float value) { AddSkillPower(GetGainSkillPowerRatio() * value); }
  void AddSkillPower(float value);
  float EffectGainSkillPowerRatio() const;
  float GetGainSkillPowerRatio() const { return 1.f + EffectGainSkillPowerRatio(); }
  void AddStarDustInGameplay(int amount) { starDustInGameplay += amount; }
  void SetOwnedChest(std::string settingId) { ownedChestIdInGameplay = std::move(settingId); }

  // Keep a point inside the field's sides. Bounce mirrors it back in.
  static float GetConstrainedX_Clamp(float rawX);
  static float GetConstrainedX_Bounce(float rawX);
  static Vec3 GetConstrainedPos_ClampX(Vec3 pos) { return {GetConstrainedX_Clamp(pos.x), pos.y, pos.z}; }
  static Vec3 GetConstrainedPos_BonuceX(Vec3 pos) { return {GetConstrainedX_Bounce(pos.x), pos.y, pos.z}; }

  void EruptParOnMonsterHit(const StageObject& target);
  void EruptParOnMonsterDied(const StageObject& target);
  // Shows where a shot will fly. The angle is the shot's: 0 is up, 90 left.
  void EmitLineWarn(Vec3 pos, float width, float angle, float duration);
  void SetGlobalEnemySaturation(float satuation, float time);

  void InitSkillBtn();
  // Where the skill button stands on the screen, in pixels from the foot, while it is shown.
  std::optional<Rect> SkillButtonOnScreen() const;
  void SetSkillBtnView(float progress);
  void UseProactiveSkill();

  void OnEnterPause() { isPause = true; }
  void OnEndPause() { isPause = false; }
  void LockPauseButton(bool b) { isLockPauseButton = b; }
  void SetIsDontFall(bool value) { isDontFall = value; }
  void SetRedeemeChestEnable(bool enable) { isRedeemeEnable = enable; }
  bool IsChestWaitingForRedeem() const { return isRedeemeEnable; }
  // `t` is the seconds that are left.
  void UpdateGamePlayFightingTime(float t);
  void HideGamePlayFightingTime();

  // Starts a run of the current chapter. The run is over when the executor is finished.
  std::shared_ptr<TaskExecutor> StartMainGameTask();
  void OnFailed();
  // Ends a run that is won, or takes a failed one through the hero's death and the offer to continue.
  Routine GameOver();
  void ExitGamePlay();

  // The run's coins go to the ledger in the frame that keeps the run's result, so that one write holds both.
  void BankCoin();
  // Keeps what the run has won in one frame, and so in one write of the save: the chapter's record, what the entry
  // keeps of it (a tower's floor), the run's chest and coins, and the count of chapters played. Once a run: the run's
  // end takes it, unless a chest opened at the chapter's very end took it already with its own prizes.
  void TakeResult(ChapterDataBase& chapter, IChapterFactory& factory, bool countsPlay);
  // Back at home: shows the coins that the run banked, and tells whether there were any.
  bool GiveCoin();
  Routine RedeemeChest();
  Routine ShowLoseTip();

 private:
  ObjectPool& PoolOf(StageObjectEnum type);

  Routine GamePlayTask(std::shared_ptr<ChapterDataBase> chapter, std::shared_ptr<IChapterFactory> factory);
  Routine GamePlayOnUIStart();
  Routine UpdateGamePlayTime();
  void AnnounceChapter(const ChapterDataBase& chapter);
  void ResetRun();
  void SetUpWorld();
  void StartGameAnimation();
  void ForfeitRun();
  void OnGameOver();
  void TidyUpForHome();
  void OnResult() { GiveOwnedChests(); }
  void GiveOwnedChests();

  Routine OfferContinue();
  void AnswerContinue(bool isAccepted);
  void OnContinue();
  void EndGameDueToPlayerDied();
  void EndPlay(bool playerDied);
  Routine HeroDiedAnimation();
  Routine HeroResurrectionAnimation();

  bool MayOfferRedeem() const;
  void LogGamePlayEvent(bool playerDied) const;
  static void UpdateChapterPlayTimeAchievement();
  static void LogRedeeme(const std::string& chestSettingId, bool clickRedeeme, AdType adType);

  std::map<StageObjectEnum, Ref<ObjectPool>> PoolQuery;
  Ref<ParticleSystem> effectParMonsterDie;
  Ref<ParticleSystem> effectParMonsterGetHit;
  Ref<ReferenceLinker> skillBtnLinker;
  ResumableTask gamePlayTimeTask;
  ResumableTask gameOverTask;
  Vec3 tmpOriginHeroPositionOnDie{0.f};
  Vec3 tmpOriginHeroViewPositionOnDie{0.f};
  Callback<> keepResultAtQuit;
};

}  // namespace lf
