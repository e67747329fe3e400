/*
 * Lays the offered blessings out in equal lanes, moves the row towards the hero's height and hands
 * the station the one in the hero's lane. Init(Items) has to fill the row first, as the layout and
 * the later choice share powerUpItems and the same lane width. Leaving the station ends the row's
 * updates.
 */
#include "run/items/StageItemPowerUp.h"

#include "data/GlobalGameSetting.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "run/GamePlayController.h"
#include "run/hero/Hero.h"
#include "run/movement/StageObjectMovement.h"
#include "run/visuals/ParticleManager.h"
#include "stage/stations/MeditationItemData.h"
#include "stage/stations/PowerUpController.h"

namespace lf {
namespace {

const RegisterTypes<StageItemPowerUp> registered;

constexpr Vec3 kParticleOffset{0.f, 2.f, 0.f};

// GameSize().x is half the field's width, hence the doubling. The count must not be zero.
float LaneWidth(int count) { return 2.f * GamePlayController::GameSize().x / static_cast<float>(count); }

}  // namespace

void StageItemPowerUp::Describe(Type<StageItemPowerUp>& t) {
  t.Base<StageItem>().Field("viewerRoot", &StageItemPowerUp::viewerRoot);
}

void StageItemPowerUp::Init(Items items) {
  // Clears the previous offer's pictures, so that a second call doesn't pile them up.
  for (const Ref<SceneObject>& viewer : std::exchange(viewers, {})) Destroy(viewer.Get());
  powerUpItems = std::move(items);
  const int count = static_cast<int>(powerUpItems.size());
  for (int i = 0; i < count; ++i) {
    // The centre of lane i. With a half width of 3 and three items, lanes are 2 wide and the
    // centres lie at -2, 0 and 2.
    const float x = LaneWidth(count) * (static_cast<float>(i) + 0.5f) - GamePlayController::GameSize().x;
    const Vec3 place = viewerRoot->GetTransform().Position() + Vec3(x, 0.f, 0.f);
    const SceneObject& look = *powerUpItems[i]->GetMeditationItemData().viewObject;
    SceneObject* viewer = Instantiate(look, place, FromEuler(Vec3(0.f)), viewerRoot.Get());
    if (auto* card = viewer->GetComponent<BlessingCard>()) card->Show(*powerUpItems[i], LaneWidth(count));
    viewers.emplace_back(viewer);
  }
}

int StageItemPowerUp::LaneAt(float x, int count) {
  // In that same field x = 0.9 gives 3.9 / 2 = 1.95, so lane 1. The right edge, x = 3, gives 3 and
  // is clamped to 2.
  return Clamp(FloorToInt((x + GamePlayController::GameSize().x) / LaneWidth(count)), 0, count - 1);
}

bool StageItemPowerUp::IsOutOfPlay() const { return !PowerUpController::Instance().isInStation; }

// StageItem's update is deliberately not called: coming within pickRange must not kill the row,
// only its height counts.
void StageItemPowerUp::OnGamePlayUpdate(float deltaTime) {
  if (IsOutOfPlay()) return;
  Movement().OnMove(deltaTime);
  if (GetTransform().Position().y >= GlobalGameSetting::Instance().heroY) OnTriggerChoose();
}

void StageItemPowerUp::OnTriggerChoose() {
  PowerUpController& station = PowerUpController::Instance();
  // An empty offer must not reach LaneAt, which would divide by a count of zero.
  if (!powerUpItems.empty()) {
    const Vec3 hero = GamePlayController::Instance().hero->GetTransform().Position();
    // A copy of the shared pointer, so the item outlives any change the station makes to the row
    // meanwhile.
    const auto chosen = powerUpItems[LaneAt(hero.x, static_cast<int>(powerUpItems.size()))];
    station.AddMeditation({chosen});
    PlaySFX(PlaySoundOn::Pick);
    ParticleManager::Instance().PlayOneShot(chosen->GetMeditationItemData().pickParticleType, hero + kParticleOffset);
  }
  station.SetInStation(false);
}

}  // namespace lf
