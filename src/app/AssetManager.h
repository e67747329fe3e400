// Loads all design data once, behind the splash screen, and serves it for the rest of the game.
//
//   std::shared_ptr<DataGroup> stones = AssetManager::GetAsset<DataGroup>(AssetManager::Address::StoneDataGroup);
//   SceneObject* story = AssetManager::GetAsset<SceneObject>(AssetManager::Address::StoryAnim_Opening);
//
// An address is the file content/design/ADDRESS.json, or the object template content/templates/ADDRESS.json.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/tasks/FrameBudget.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class ContentNode;

class AssetManager : public SceneSingleton<AssetManager> {
 public:
  LF_NESTED_ENUM(Address, CurrencyDatas = 1, TalentDataGroup, CharacterDataGroup, StoneDataGroup, ChapterGroup,
                 EventChapterGroup, StoreSetting, GeneratorSetting, ChapterPrizeSetting, AchievementSetting,
                 ChestSetting, StageObjectTypeData, EnvironmentSetGroup, FormulaParameterData, ChapterDifficultySetting,
                 TrailParticlePool, BattlePassSetting = 18, MeditationItemDataGroup_All, MeditationItemDataGroup_CH00,
                 MeditationItemDataGroup_Common, MeditationItemDataGroup_Entry, MeditationItemDataGroup_PowerUp,
                 StoryAnim_Opening, MeditationItemDataGroup_CoinMagnet, MeditationItemDataGroup_ExtraMeditation,
                 HeroRoadSetting, PlayerParametersSetting, TrophySetting, PrizeSetting, RedeemeChestSetting,
                 CurrencyValueTransitionSetting);

  // Starts the preload, as making the manager does. Nothing happens once it is over.
  void Init();
  static bool AssetStoreReady() { return Instance().isStoreReady; }
  // Every address has been loaded, or has failed to.
  static bool AssetManagerReady() { return Instance().isReady; }
  // From 0 to 1.
  float LoadProgress() const;
  int CompleteCount() const;

  // Null for an asset that failed to load, and, with a log line, for one that was never asked for. Throws when it is
  // not a T.
  template <class T>
  static auto GetAsset(std::string_view address) {
    const std::shared_ptr<Tracked> cached = Instance().Find(address);
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(cached);
    if (cached && !typed) FailCast(address, typeid(T));
    if constexpr (std::is_same_v<T, SceneObject>) {
      return typed.get();
    } else {
      return typed;
    }
  }
  template <class T>
  static auto GetAsset(Address address) {
    return GetAsset<T>(EnumName(address));
  }

  RoutineHandle LoadAsset(std::string address);
  // The templates that a piece of content names ("@address"), in its lists, in its objects and in what they repeat.
  static void AddTemplatesNamed(const ContentNode& node, std::vector<std::string>& addresses);
  static bool IsAssetLoaded(std::string_view address) { return Instance().cachedObject.contains(address); }

 private:
  void OnCreated() override { Init(); }

  Routine Preload();
  Routine Load(std::string address);
  std::shared_ptr<Tracked> Find(std::string_view address) const;
  [[noreturn]] static void FailCast(std::string_view address, const std::type_info& wanted);

  int assetCount = 0;
  bool isStoreReady = false;
  bool isReady = false;
  std::map<std::string, std::shared_ptr<Tracked>, std::less<>> cachedObject;
  // False while the address is loading.
  std::map<std::string, bool> loadingAssets;
  // Loads run on the main thread, so they share out the frames, and the logo goes on moving while they run.
  FrameBudget loadingBudget{/*secondsPerFrame=*/0.008, /*turnsPerSteppedFrame=*/4};
};

}  // namespace lf
