/*
 * Checks how singletons come to be and how long they last: made on first use, taken from a scene,
 * loaded as an asset or shared by threads. It also covers the queue that brings a worker's actions
 * to the main thread. Scene tests register JSON content, load it and run frames before they look
 * at the result. Restarting ends the game's singletons, so a later lookup finds none or a new one.
 */
#include <thread>

#include "engine/reflect/Type.h"
#include "foundation/MainThreadQueue.h"
#include "foundation/RoutineManager.h"
#include "foundation/Singleton.h"
#include "foundation/helpers/DesignValues.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class Lamplighter : public SceneSingleton<Lamplighter> {
 public:
  Lamplighter* seenAtCreation = nullptr;

 private:
  // Instance() must already answer with this object while it is still being created.
  void OnCreated() override { seenAtCreation = &Instance(); }
};

const RegisterTypes<Lamplighter> registered;

class SingletonTest : public EngineTest {
 protected:
  void LoadScene(const std::string& name, const std::string& children) {
    AddContent("scenes/" + name, R"({ "children": [)" + children + "] }");
    Scenes::Load(name);
    RunFrames();
  }
};

TEST_F(SingletonTest, OneMadeOnFirstUseFindsItselfAndOutlivesScenes) {
  EXPECT_EQ(Lamplighter::Existing(), nullptr);
  const Ref<Lamplighter> first = &Lamplighter::Instance();
  EXPECT_EQ(first->Object().name, "Singleton_Lamplighter");
  EXPECT_EQ(first->seenAtCreation, first.Get());
  EXPECT_TRUE(WasLogged("[Singleton] Use Lazy Initialization\n"));

  LoadScene("Empty", "");
  EXPECT_EQ(&Lamplighter::Instance(), first.Get());
  Restart();
  EXPECT_EQ(Lamplighter::Existing(), nullptr);
}

TEST_F(SingletonTest, OneFromASceneGivesWayToTheNextScenes) {
  LoadScene("First", R"({ "name": "A", "Lamplighter": {} })");
  EXPECT_EQ(Lamplighter::Instance().Object().name, "A");
  // B is inactive, yet its component must still be found in place of A's.
  LoadScene("Second", R"({ "name": "B", "active": false, "Lamplighter": {} })");
  EXPECT_EQ(Lamplighter::Instance().Object().name, "B");
}

TEST_F(SingletonTest, ASecondOneIsAnErrorAndTheFirstServes) {
  ExpectError("[Singleton] Lamplighter already has 2 in the scene");
  LoadScene("Two", R"({ "name": "A", "Lamplighter": {} }, { "name": "B", "Lamplighter": {} })");
  EXPECT_EQ(Lamplighter::Instance().Object().name, "A");
}

TEST_F(SingletonTest, ThreadsShareAPlainSingletonThatEndsWithTheGame) {
  struct Tally : Singleton<Tally> {
    std::atomic<int> count = 0;
  };
  const auto add = [] { ++Tally::Instance().count; };
  { const std::jthread threads[] = {std::jthread(add), std::jthread(add), std::jthread(add)}; }
  // The jthreads joined at the closing brace above, so all three additions are done; a separate
  // object per thread would leave less than 3 here.
  EXPECT_EQ(Tally::Instance().count, 3);
  Restart();
  EXPECT_EQ(Tally::Instance().count, 0);
}

TEST_F(SingletonTest, AnAssetSingletonIsLoadedByItsClassName) {
  AddContent("design/ParameterData", R"({ "name": "Found" })");
  EXPECT_EQ(ParameterData::Instance().name, "Found");
}

TEST_F(SingletonTest, TheRoutineHostIsNotMadeAgainOnceDestroyed) {
  float progress = -1.f;
  RoutineManager::ProgressionTask(0.5f, {this, [&](float value) { progress = value; }});
  LoadScene("Empty", "");
  // 0.6 s outlasts the task's 0.5 s, so progress reaches 1 only if the host survived the scene
  // change.
  RunSeconds(0.6f);
  EXPECT_EQ(progress, 1.f);

  Destroy(&RoutineManager::Instance()->Object());
  RunFrames();
  EXPECT_EQ(RoutineManager::Instance(), nullptr);
  EXPECT_FALSE(RoutineManager::ProgressionTask(0.5f, {}));
}

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, AWorkersActionsRunOnceAndInOrderOnTheMainThread) {
  MainThreadQueue& queue = MainThreadQueue::Instance();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::string done;
  const auto post = [&](char mark) {
    // The mark is copied because post returns before the action runs.
    queue.Enqueue({this, [&, mark] { done += std::this_thread::get_id() == mainThread ? mark : '!'; }});
  };
  std::thread([&] {
    post('a');
    // This action runs on the main thread and queues 'c' when 'b' is already waiting, hence "abc".
    queue.Enqueue({this, [&] { post('c'); }});
    queue.Enqueue({this, [] { Throw("broken action"); }});
    post('b');
  }).join();
  EXPECT_EQ(done, "");

  ExpectError("broken action");
  RunFrames();
  EXPECT_EQ(done, "abc");
  RunFrames();
  EXPECT_EQ(done, "abc");
}

}  // namespace
}  // namespace lf
