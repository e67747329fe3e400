// The two parts of the run's page that the controller drives: the skill button and the fighting timer.
#include "effects/EffectManager.h"
#include "effects/skill/ProactiveSkillController.h"
#include "engine/core/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/ReferenceLinker.h"
#include "progression/chapters/ChapterDataBase.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/PlayerParametersManager.h"
#include "progression/characters/TalentManager.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "screens/run_and_progress/hud/UI_FightingTimer.h"
#include "services/native/QV_APIController.h"
#include "stage/NodeStage.h"
#include "stage/StagePatternMonster.h"
#include "view/ViewController.h"
#include "view/ViewPages.h"

namespace lf {
namespace {

constexpr float kSkillFillSeconds = 0.2f;
constexpr float kTimerWarningSeconds = 30.f;

// Takes the first owned talent that is proactive and has a level above 0 at the character's
// present level. A proactive talent that is owned but still at level 0 is passed over, and nullptr
// means that the run has no skill button.
std::shared_ptr<TalentData> FindProactiveTalent(const CharacterRecordData& record) {
  for (const std::shared_ptr<TalentData>& talent : TalentManager::Instance().GetOwnedTalents(record.id)) {
    if (talent->isProactiveSkill && talent->GetCurrentTalentLevel(record.level) > 0) return talent;
  }
  return nullptr;
}

void ShowReadyTips(ReferenceLinker& button, bool isReady) {
  for (const char* key : {"ReadyTip", "ReadyTipFlash"}) button.Require<Graphic>(key).SetAlpha(isReady ? 1.f : 0.f);
}

// False while the chapter has no current stage, and also when the stage has no pattern, since
// dynamic_cast turns a null pointer into null.
bool IsInMonsterWave() {
  const std::shared_ptr<NodeStage>& stage = ChapterManager::Instance().currentChapter->currentStage;
  return stage && dynamic_cast<StagePatternMonster*>(stage->currentPattern.get());
}

UI_FightingTimer* FightingTimer() { return ViewController::Instance().GetInjectionInstance<UI_FightingTimer>(); }

}  // namespace

// Decides once per run whether there is a skill button. The answer is kept in isSkillBtnActive,
// which SetSkillBtnView and SkillButtonOnScreen check before they touch the button's parts.
// Without a skill it stops after hiding the root, because there is no talent to take an icon from.
void GamePlayController::InitSkillBtn() {
  skillBtnLinker =
      ViewController::Instance().GetViewPageElementComponentByName<ReferenceLinker>(ViewPages::Play, "BtnHeroSkill");
  proactiveDataInGamePlay = FindProactiveTalent(PlayerParametersManager::Instance().GetCharacterRecord());
  isSkillBtnActive = proactiveDataInGamePlay != nullptr;
  skillBtnLinker->Require("Root").SetActive(isSkillBtnActive);
  if (!isSkillBtnActive) return;

  Image& icon = skillBtnLinker->Require<Image>("Icon");
  icon.SetSprite(proactiveDataInGamePlay->icon);
  icon.SetColor(SkillBtnNormalColor);
  skillBtnLinker->Require<Image>("Progress").SetFillAmount(0.f);
  ShowReadyTips(*skillBtnLinker, false);
}

// Gives the button's bounds only if it can be seen. Having a skill is not enough: the root must
// also be active, and a CanvasGroup on it must have an alpha above 0. A root without such a group
// counts as visible.
std::optional<Rect> GamePlayController::SkillButtonOnScreen() const {
  if (!isSkillBtnActive || !skillBtnLinker) return std::nullopt;
  const SceneObject* root = skillBtnLinker->Get("Root");
  if (!root || !root->IsActive()) return std::nullopt;
  const auto* group = root->GetComponent<CanvasGroup>();
  const auto* rect = root->GetComponent<RectTransform>();
  if (!rect || (group && group->alpha <= 0.f)) return std::nullopt;
  return rect->WorldBounds();
}

void GamePlayController::SetSkillBtnView(float progress) {
  if (!isSkillBtnActive) return;
  const bool isReady = progress >= 1.f;
  Image& fill = skillBtnLinker->Require<Image>("Progress");
  // The last fill may still be moving when power comes in quickly; two tweens on the same image
  // would pull its fill to different ends.
  KillTweens(&fill);
  TweenFill(fill, progress, kSkillFillSeconds);
  skillBtnLinker->Require<Image>("Icon").SetColor(isReady ? SkillBtnReadyColor : SkillBtnNormalColor);
  ShowReadyTips(*skillBtnLinker, isReady);
  if (isReady) skillBtnLinker->Require<ParticleSystem>("ReadyPar").Play();
}

// Each check returns with a log line before anything is spent, so a refused tap costs no power.
// The vibration comes after the checks for hero and wave but before those for power and a skill in
// use, so a tap refused for lack of power is still felt.
void GamePlayController::UseProactiveSkill() {
  if (isHeroDiedOrResurrectionAnimation) return Log::Info("角色正在死亡或復活表演，無法使用主動技！");
  if (!hero || !IsInMonsterWave()) return Log::Info("現在非StagePatternMonster，無法使用主動技！");
  QV_APIController::VibrationAsPop();
  // Reads the power when it is called and not here, so the last log line shows what is left after
  // the skill is paid for.
  const auto power = [this] { return Strings::FormatNumber(skillPowerInGameplay, "0%"); };
  if (skillPowerInGameplay < 1.f) return Log::Info("Skill Power 不足({})，無法發動", power());
  if (ProactiveSkillController::Instance().isUsingSkill) return Log::Info("正在使用主動技，無法重複使用！");

  EffectManager::Instance().EffectTriggerCondition(*hero, ActiveCondition::OnHeroUseProactiveSkill);
  // One use costs exactly 1 and the surplus stays: 1.3 leaves 0.3 and a bar filled to 30 percent,
  // while 2 leaves 1 and the button is ready again at once.
  skillPowerInGameplay -= 1.f;
  SetSkillBtnView(skillPowerInGameplay);
  Log::Info("施放主動技，Skill Power 剩餘({})", power());
}

void GamePlayController::UpdateGamePlayFightingTime(float t) {
  UI_FightingTimer* timer = FightingTimer();
  if (!timer) return;
  // The limit belongs to the warning, so exactly 30 seconds already shows it and 30.1 does not.
  timer->SetType(t <= kTimerWarningSeconds ? UI_FightingTimer::TimerType::Warning
                                           : UI_FightingTimer::TimerType::Normal);
  timer->SetTime(t);
}

void GamePlayController::HideGamePlayFightingTime() {
  if (UI_FightingTimer* timer = FightingTimer()) timer->HideTimer();
}

}  // namespace lf
