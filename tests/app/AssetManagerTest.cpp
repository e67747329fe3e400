#include "app/AssetManager.h"

#include "data/FormulaParameterData.h"
#include "data/QueryableData.h"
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

}  // namespace
}  // namespace lf
