/*
 * Tests object pools with a small component that records what a pool does to it. The fixture adds
 * a template for that component to the content, and pools then hand out copies of it through ReUse
 * and take them back through Recovery, RecoveryAll or the copy's own RecoverSelf. Count gives the
 * idle copies, so most checks compare it before and after. Both kinds of pool are covered, those
 * on a scene object and those that ObjectPoolManager keeps by template.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Type.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class PooledSpark : public PoolableObject {
 public:
  std::string hooks;
  Vec3 positionWhenEnabled;
  Callback<> whenDisabled;

  void OnReUse() override { hooks += "+"; }
  void OnRecovery() override { hooks += "-"; }

 private:
  // Noting the position here shows whether the pool moves a copy before it switches it on.
  void OnEnabled() override { positionWhenEnabled = GetTransform().Position(); }
  // The callback is taken out before it runs, so it runs once even if it leads to another
  // disabling.
  void OnDisabled() override { std::exchange(whenDisabled, {})(); }
};

// Registration by static object lets the template below name the component in its JSON.
const RegisterTypes<PooledSpark> registered;

class PoolTest : public EngineTest {
 protected:
  PoolTest() { AddContent("templates/spark", R"({ "name": "Spark", "PooledSpark": {} })"); }

  static PooledSpark& SparkTemplate() { return Assets::Template("spark").RequireComponent<PooledSpark>(); }
  static ObjectPool& MakePool(int size) {
    ObjectPool& pool = *SceneObject::Create("Pools")->AddComponent<ObjectPool>();
    pool.Init(SparkTemplate().Object(), size);
    return pool;
  }
};

TEST_F(PoolTest, HandsOutTheOldestIdleCopyAndGrowsWhenThereIsNone) {
  ObjectPool& pool = MakePool(1);
  PooledSpark* first = pool.ReUse<PooledSpark>({1, 2, 0});
  EXPECT_EQ(first->positionWhenEnabled, Vec3(1, 2, 0));
  EXPECT_TRUE(pool.IsReachPoolMax());
  SceneObject* second = pool.ReUse({});
  EXPECT_EQ(second->Parent()->Path(), "Pools/Pool_Spark");

  // The copy is moved away so that Recovery has to bring it back under the pool's root.
  second->SetParent(nullptr);
  // Second goes back before first, which makes it the oldest idle copy and the next one out.
  pool.Recovery(*second);
  pool.Recovery(first->Object());
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(second->Parent(), pool.poolRoot.Get());
  EXPECT_EQ(pool.ReUse({}), second);
  EXPECT_THROW(pool.ReUse<ObjectPool>({}), std::runtime_error);
}

TEST_F(PoolTest, APoolInContentFillsItself) {
  const SceneObject& holder =
      Spawn(R"({ "ObjectPool": { "template": "@spark", "initailSize": 4, "autoInit": true } })");
  EXPECT_EQ(holder.GetComponent<ObjectPool>()->Count(), 4);
}

TEST_F(PoolTest, ADelayedRecoveryIsLostWhenThePoolIsDisabled) {
  ObjectPool& pool = MakePool(2);
  pool.Recovery(*pool.ReUse({}), 0.5f);
  pool.Recovery(*pool.ReUse({}), 1.f);
  RunSeconds(0.4f);
  EXPECT_EQ(pool.Count(), 0);
  RunSeconds(0.2f);
  // The first copy returned after 0.5 seconds; the second was due at 1 second, and disabling the
  // pool drops that wait for good, so Count stays at 1.
  pool.SetEnabled(false);
  RunSeconds(1.f);
  EXPECT_EQ(pool.Count(), 1);
}

TEST_F(PoolTest, RecoveryAllCopesWithDestroyedCopiesAndHooksThatReturnOthers) {
  ObjectPool& pool = MakePool(3);
  PooledSpark* leader = pool.ReUse<PooledSpark>({});
  SceneObject* follower = pool.ReUse({});
  // Returns another copy while RecoveryAll is still going through the copies in use, so its walk
  // must bear a change to that set. One of the three copies is destroyed, which leaves 2.
  leader->whenDisabled = {this, [&] { pool.Recovery(*follower); }};
  Destroy(pool.ReUse({}));
  RunFrames();

  pool.RecoveryAll();
  pool.RecoveryAll();
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_TRUE(WasLogged("Pool_Spark 池內物件發生未回收就被刪除的情況"));
}

TEST_F(PoolTest, AKeyedCopyFindsItsWayBackOnlyOnce) {
  nObjectPool& pool = ObjectPoolManager::GetObjectPool(SparkTemplate());
  EXPECT_EQ(pool.poolRoot->name, Format("Pool_Spark_{}", SparkTemplate().InstanceId()));
  EXPECT_EQ(&ObjectPoolManager::GetObjectPool(SparkTemplate()), &pool);

  PooledSpark* spark = pool.ReUse<PooledSpark>({});
  EXPECT_EQ(spark->Object().Parent(), nullptr);
  spark->RecoverSelf(0.1f);
  RunSeconds(0.2f);
  EXPECT_EQ(spark->hooks, "+-");
  // The copy is already back, so this must neither call the hook again nor count it twice.
  spark->RecoverSelf();
  EXPECT_EQ(spark->hooks, "+-");
  EXPECT_EQ(pool.Count(), 3);

  // Three copies are idle and the last one returned waits at the back, so this is a fresh one.
  // RecoveryAll brings it back without calling OnRecovery, hence no minus.
  spark = pool.ReUse<PooledSpark>({});
  pool.RecoveryAll();
  EXPECT_EQ(spark->hooks, "+");
  EXPECT_EQ(pool.Count(), 3);
}

}  // namespace
}  // namespace lf
