/*
 * Shows one prize at a time in the middle of the reward page. Both the picture and the figures go
 * through Reveal, which clears the former prize before it turns on the new one with its texts and
 * effects. A picture has a tweened entrance, while stones and chests play a clip and then idle
 * until the pointer is held. The hold-skip state of RewardViewManager is read throughout, to speed
 * up the clips and to cut the idling short.
 */
#include "screens/store_and_rewards/rewards/UI_GetReward_MainItem.h"

#include "app/audio/AudioController.h"
#include "engine/animation/Figure.h"
#include "engine/app/Input.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/stones/StoneStatus.h"
#include "screens/store_and_rewards/rewards/RewardViewManager.h"
#include "services/native/QV_APIController.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"

namespace lf {
namespace {

const RegisterTypes<UI_GetReward_MainItem> registered;

constexpr const char* tenChestSuffix = "_10";
constexpr const char* tenChestPreDecorate = "10_";
constexpr float kHurriedSpeed = 1.66f;

// The search includes inactive objects because ResetView turns the items off and still needs the
// stone's figure, even before a stone has been shown.
Figure& FigureOf(const SceneObject& item) { return *Ref(item.GetComponentInChildren<Figure>(Search::IncludeInactive)); }

// The speed is set anew in each frame, so a hold that begins halfway hurries the rest of the clip
// and letting go slows it down again. At 1.66, a clip of 1.66 seconds takes one second.
Routine PlayThrough(Ref<Figure> figure, std::string clip) {
  for (const FigurePlayback playback = figure->Play(clip); !playback.IsDone();) {
    figure->speed = RewardViewManager::IsHoldSkipping() ? kHurriedSpeed : 1.f;
    co_await NextFrame();
  }
}

// This asks whether the pointer is down, not whether it has just gone down. A finger still resting
// on the screen therefore ends the idling without a new press.
Routine IdleUntilPressed(Ref<Figure> figure, std::string clip) {
  figure->Play(clip, true);
  co_await Until([] { return Input::IsPointerHeld() || RewardViewManager::IsHoldSkipping(); });
}

}  // namespace

UI_GetReward_MainItem& UI_GetReward_MainItem::Get() {
  return *Ref(ViewController::Instance().GetInjectionInstance<UI_GetReward_MainItem>());
}

void UI_GetReward_MainItem::Describe(Type<UI_GetReward_MainItem>& t) {
  using Self = UI_GetReward_MainItem;
  t.Field("rootObject", &Self::rootObject)
      .Field("prizeItemImage", &Self::prizeItemImage)
      .Field("stoneItem", &Self::stoneItem)
      .Field("chestItem", &Self::chestItem)
      .Field("nameText", &Self::nameText)
      .Field("subText", &Self::subText)
      .Field("effects", &Self::effects)
      .Field("Light", &Self::Light)
      .Field("LightCurve", &Self::LightCurve)
      .Field("textBG", &Self::textBG)
      .Field("progressBar", &Self::progressBar)
      .Field("clckTip", &Self::clckTip)
      .Field("rankDisplayGradient", &Self::rankDisplayGradient)
      .Field("stone_rank_glow_par", &Self::stone_rank_glow_par)
      .Field("stone_rank_glow_color", &Self::stone_rank_glow_color)
      .Field("dissolveParticle", &Self::dissolveParticle)
      .Field("playEnhenceParticle", &Self::playEnhenceParticle)
      .Method("PlayDissolveParticle", &Self::PlayDissolveParticle)
      .Method("PlayEnhenceParticle", &Self::PlayEnhenceParticle);
}

std::string UI_GetReward_MainItem::RankSubtitle(const StoneStatus& stone, const std::string& remarkTerm) {
  return Format("{}\n<size=50%>- {} -", stone.DisplayRankTitle(), Localization::Translate(remarkTerm));
}

// ResetView leaves the rank glow and gradient alone, so they are hidden separately here.
void UI_GetReward_MainItem::OnCreated() {
  ShowRankView(false);
  ResetView();
}

// Puts the view back to empty, whatever the last prize was doing. The entrance is killed first, or
// it would go on writing the alphas that are set to zero below.
void UI_GetReward_MainItem::ResetView() {
  entrance.Kill();
  SortingGroup& stoneRenderer = FigureOf(*stoneItem).Renderer();
  // ShowStoneBreakDown fades this colour to white. Its tween has to go before the colour is put
  // back to black, or it would whiten the next stone.
  KillTweens(&stoneRenderer);
  stoneRenderer.material.black = Color::Black();
  LocalizeExtensions::SetText(*nameText, "");
  subText->SetText("");
  for (SceneObject* item : {rootObject.Get(), &prizeItemImage->Object(), chestItem.Get(), stoneItem.Get()})
    item->SetActive(false);
  textBG->SetAlpha(0.f);
  Light->SetAlpha(0.f);
  for (const Ref<ParticleSystem>& effect : effects) effect->Stop();
}

// After the reset the root and all three items are off, so the given item is the only one of them
// on show.
void UI_GetReward_MainItem::Reveal(SceneObject& item, const std::string& title, const std::string& subTitle) {
  ResetView();
  rootObject->SetActive(true);
  item.SetActive(true);
  LocalizeExtensions::SetText(*nameText, title);
  subText->SetText(subTitle);
  for (const Ref<ParticleSystem>& effect : effects) effect->Play();
}

Tween UI_GetReward_MainItem::ShowImageItem(std::shared_ptr<Sprite> icon, int amount, const std::string& title) {
  Reveal(prizeItemImage->Object(), title, Format(" x {}", amount));
  prizeItemImage->SetSprite(std::move(icon));
  // The joined tweens run beside the first one, so the light's 1.1 seconds, not the picture's
  // 0.75, set how long ShowImage waits. The sequence is kept in `entrance` for ResetView to stop
  // when the next prize comes early.
  return entrance =
             Sequence(this)
                 .Append(TweenScale(prizeItemImage->GetTransform(), 1.f, 0.75f).From(0.45f).SetEase(Ease::OutExpo))
                 .Join(TweenAlpha(prizeItemImage, 1.f, 0.75f).From(0.f))
                 .Join(TweenAlpha(Light, 1.f, 1.1f).From(0.f).SetEase(LightCurve))
                 .Join(TweenScale(Light->GetTransform(), 0.5f, 1.1f).From(1.f))
                 .Join(TweenAlpha(textBG, 1.f, 0.5f).From(0.f));
}

Routine UI_GetReward_MainItem::ShowImage(std::shared_ptr<Sprite> icon, int amount, std::string title) {
  co_await ShowImageItem(std::move(icon), amount, title);
}

// Shared start of stones and chests. It does not wait for the fade, so the caller's first clip
// already plays while the figure appears.
Figure& UI_GetReward_MainItem::ShowSkeleton(SceneObject& item, Ref<FigureData> data, const std::string& skin,
                                            const std::string& title, const std::string& subTitle) {
  Reveal(item, title, subTitle);
  if (progressBar) progressBar->SetActive(false);
  entrance = Sequence(this)
                 .Append(TweenAlpha(item.RequireComponent<CanvasGroup>(), 1.f, 0.3f).From(0.f))
                 .Join(TweenAlpha(textBG, 1.f, 0.5f).From(0.f));
  Figure& figure = FigureOf(item);
  // The skin is looked up by name in the skeleton data, so the data has to be set first.
  figure.SetData(std::move(data));
  figure.SetSkin(skin);
  return figure;
}

Routine UI_GetReward_MainItem::ShowStone(Stone stone, Callback<> OnShowSkeleton, std::string subTitle) {
  const Ref figure = &ShowSkeleton(*stoneItem, stone->stoneDetail->animationData, "default",
                                   Localization::Translate(stone->TitleTerm()), subTitle);
  // ShowStoneBreakDown leaves this same figure shrunk to 0.3. Completing its tweens ends the shake
  // but also applies that small scale, so the scale is set to 1 only afterwards.
  CompleteTweens(&figure->GetTransform());
  figure->GetTransform().SetLocalScale(1.f);
  figure->Renderer().material = stone->stoneDetail->animationMaterial;
  OnShowSkeleton();

  // The rank is painted even while its view is hidden, as this method does not turn the view on.
  // ShowStoneBreakDown does so before it calls here.
  PaintRank(*stone);
  // The list needs a colour for each rank level: with five entries, levels 0 to 4 are valid, and
  // `at` throws for any other.
  stone_rank_glow_par->startColor = stone_rank_glow_color.at(stone->CurrentRank());
  stone_rank_glow_par->Play();
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_StoneGet);
  QV_APIController::VibrationAsPop();
  co_await PlayThrough(figure, "Get");
  co_await IdleUntilPressed(figure, "Idel");
}

// Figure and name come from the current stone, and only the small rank line comes from the old
// one. The line is built before the routine starts, so the old stone need not outlive this call.
Routine UI_GetReward_MainItem::ShowStoneOverride(Stone current, Stone old, Callback<> OnShowSkeleton) {
  return ShowStone(std::move(current), std::move(OnShowSkeleton), RankSubtitle(*old, "Override") + "</size>");
}

Routine UI_GetReward_MainItem::ShowStoneBreakDown(Stone stone, Callback<> OnShowSkeleton) {
  constexpr float kSeconds = 0.3f;
  ShowRankView(true);
  co_await ShowStone(stone, OnShowSkeleton, RankSubtitle(*stone, "Owned"));
  // While prizes rush by, the stone is not dissolved and the routine ends here.
  if (RewardViewManager::IsHoldSkipping()) co_return;

  Figure& figure = FigureOf(*stoneItem);
  // Shake, shrinking and whitening start together and last equally long, so waiting for the last
  // of them covers all three.
  TweenShakeRotation(figure.GetTransform(), {0.f, 0.f, 90.f}, kSeconds).SetEase(Ease::InCubic);
  TweenScale(figure.GetTransform(), 0.3f, kSeconds).SetEase(Ease::InBack);
  PlayDissolveParticle();
  co_await TweenField(&figure.Renderer(), figure.Renderer().material.black, Color::White(), kSeconds);
  ShowRankView(false);
}

Routine UI_GetReward_MainItem::ShowChest(ChestSetting::ChestSettingDetail chest, Ref<FigureData> data, int current,
                                         int max) {
  // The suffix counts anywhere in the id. Such a chest plays "10_In", "10_Idle" and "10_Open",
  // another one "In", "Idle" and "Open".
  const std::string prefix = Strings::Contains(chest.Id, tenChestSuffix) ? tenChestPreDecorate : "";
  // The counter takes the place of the title and appears only for several chests, as " (2/5)" for
  // the second of five. The chest's name goes in the line below.
  const Ref figure = &ShowSkeleton(*chestItem, data, chest.skeletonSkinName,
                                   max > 1 ? Format(" ({}/{})", current, max) : "", chest.DisplayName());
  // As the last sibling, the tip is drawn over the others beside it.
  clckTip->Object().SetAsLastSibling();
  clckTip->OnShow(true);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestDrop);
  co_await PlayThrough(figure, prefix + "In");
  co_await IdleUntilPressed(figure, prefix + "Idle");

  // The tip goes before the chest opens, as nothing waits for a press after that clip.
  clckTip->OnLeave(false);
  AudioController::Instance().PlayOneShot(AudioDefine::Events::UI_ChestOpen);
  co_await PlayThrough(figure, prefix + "Open");
}

void UI_GetReward_MainItem::ShowRankView(bool isShow) {
  stone_rank_glow_par->Object().SetActive(isShow);
  rankDisplayGradient->Object().SetActive(isShow);
}

void UI_GetReward_MainItem::PaintRank(const StoneStatus& stone) {
  rankDisplayGradient->SetColors(stone.DisplayRank().Vertex1, stone.DisplayRank().Vertex2);
}

// Changes rank and texts in place. It does not go through Reveal, so a stone on show keeps its
// figure and its running clip.
void UI_GetReward_MainItem::SetStoneRank(const StoneStatus& stone, const std::string& title,
                                         const std::string& subTitle) {
  ShowRankView(true);
  PaintRank(stone);
  LocalizeExtensions::SetText(*nameText, title);
  subText->SetText(subTitle);
}

void UI_GetReward_MainItem::PlayDissolveParticle() { dissolveParticle->Play(); }

void UI_GetReward_MainItem::PlayEnhenceParticle() { playEnhenceParticle->Play(); }

}  // namespace lf
