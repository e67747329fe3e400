#include "app/AssetManager.h"

#include "data/FormulaParameterData.h"
#include "data/QueryableData.h"
#include "engine/app/Settings.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

using Address = AssetManager::Address;
using AssetManagerTest = EngineTest;

TEST_F(AssetManagerTest, ServesAssetsAndTemplatesByAddress) {
  EXPECT_EQ(AssetManager::Instance().LoadProgress(), 0.f);
  ASSERT_TRUE(RunUntil(AssetManager::AssetManagerReady));
  EXPECT_EQ(AssetManager::Instance().CompleteCount(), 31);

  EXPECT_TRUE(AssetManager::GetAsset<FormulaParameterData>(Address::FormulaParameterData));
  EXPECT_TRUE(AssetManager::GetAsset<SceneObject>(Address::StoryAnim_Opening)->IsTemplate());
  EXPECT_THROW(AssetManager::GetAsset<DataGroup>(Address::FormulaParameterData), std::logic_error);
  EXPECT_FALSE(AssetManager::GetAsset<DataGroup>("Nothing"));
  EXPECT_TRUE(WasLogged("Asset is not in Cache"));
}

TEST_F(AssetManagerTest, BrokenAssetIsNamedAndThePreloadStillEnds) {
  AddContent("design/FormulaParameterData", R"({"type": "Nonsense"})");
  ExpectError("Cannot load FormulaParameterData");
  ASSERT_TRUE(RunUntil(AssetManager::AssetManagerReady));

  EXPECT_FALSE(AssetManager::GetAsset<FormulaParameterData>(Address::FormulaParameterData));
  EXPECT_FALSE(WasLogged("Asset load complete FormulaParameterData"));
  EXPECT_FALSE(WasLogged("Asset is not in Cache"));
}

// A frame takes a turn of loading at least, and more while it has time left: in the player's game, where frames follow
// the clock, that time is the machine's; where the frames are stepped, it is a number of turns.
TEST_F(AssetManagerTest, LoadingIsSpreadOverFramesByTimeOnlyInThePlayersGame) {
  const auto framesToLoad = [this](bool isRealTime, const char* sleepSecondsInEachTurn) {
    options.isRealTime = isRealTime;
    Restart();
    Settings::Override("loading.sleepSeconds", sleepSecondsInEachTurn);
    AssetManager::Instance();
    const int64_t start = Time::Frame();
    if (!RunUntil(AssetManager::AssetManagerReady)) ADD_FAILURE() << "The design data did not load";
    return Time::Frame() - start;
  };
  const int64_t stepped = framesToLoad(false, "0");
  EXPECT_EQ(framesToLoad(false, "0.01"), stepped);
  // Each turn then outlasts the frame's time, and each piece takes one turn at least.
  const int64_t slow = framesToLoad(true, "0.01");
  EXPECT_GE(slow, 31);
  EXPECT_LT(stepped * 2, slow);
}

}  // namespace
}  // namespace lf
