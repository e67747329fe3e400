/*
 * Puts a listening box called Hero at the origin, spawns other colliders around it and compares
 * what it heard with a short text. An enter adds a plus sign and the other object's name, a stay
 * adds the name alone, so "+AA" is an enter and a stay in one step. Each call of Step runs one
 * fixed step and empties the hero's record.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class ContactRecorder : public Component, public ITriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Recorded before the callback runs, so an enter whose callback throws is still in the text.
    heard += "+" + other.Object().name;
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { heard += other.Object().name; }

  std::string heard;
  std::function<void(Collider&)> onEnter;
};

class TriggerTest : public EngineTest {
 protected:
  std::string Step() {
    engine->RunFrame(Time::kFixedStep);
    return std::exchange(hero->heard, "");
  }
  Collider& SpawnBox(const std::string& name, float y) {
    return Spawn(Format(R"({{ "name": "{}", "y": {}, "BoxCollider": 1 }})", name, y)).RequireComponent<Collider>();
  }

  // Spawned while the fixture is constructed, so its box is enabled before those a test adds.
  ContactRecorder* hero = SpawnBox("Hero", 0.f).Object().AddComponent<ContactRecorder>();
};

TEST_F(TriggerTest, EnterComesOnceAContactAndStayAtEveryStep) {
  Collider& moth = SpawnBox("A", -3.f);
  EXPECT_EQ(Step(), "");
  moth.GetTransform().SetPosition({0.f, -0.9f, 0.f});
  EXPECT_EQ(Step(), "+AA");
  EXPECT_EQ(Step(), "A");

  // A pooled object may be used again between two steps.
  moth.Object().SetActive(false);
  // No step saw the object switched off, yet the contact must begin anew, not go on with a stay.
  moth.Object().SetActive(true);
  EXPECT_EQ(Step(), "+AA");
  moth.SetEnabled(false);
  EXPECT_EQ(Step(), "");
}

TEST_F(TriggerTest, ContactsComeInTheOrderOfEnablingAndOnlyToTheCollidersOwnObject) {
  SpawnBox("A", 0.5f);
  SpawnBox("B", -0.5f).Object().SetParent(&hero->Object());
  SpawnBox("C", 0.f);
  hero->Object().AddComponent<CircleCollider>()->radius = 0.01f;
  hero->GetComponent<CircleCollider>()->offset = {0.f, -0.4f};
  // The box touches all three. The small circle at y -0.4 touches only B, which spans -1 to 0, and
  // C, which spans -0.5 to 0.5, and reports after the box.
  EXPECT_EQ(Step(), "+AA+BB+CC+BB+CC");
}

TEST_F(TriggerTest, AListenerMaySwitchOffDestroySpawnAndThrow) {
  ExpectError("broken");
  SpawnBox("A", 0.f);
  Collider& second = SpawnBox("B", 0.f);
  hero->onEnter = [&](Collider& other) {
    if (other.Object().name != "A") return;
    second.SetEnabled(false);
    Destroy(&other.Object());
    // Only the first of these, at y 0, touches the hero. It was added during the step, so it is
    // heard in the next one.
    for (int i = 0; i < 20; ++i) SpawnBox("C", static_cast<float>(i) * 5.f);
    throw std::runtime_error("broken");
  };
  // A's stay still comes after its enter threw, and B, switched off meanwhile, is not heard.
  EXPECT_EQ(Step(), "+AA");
  EXPECT_EQ(Step(), "+CC");
}

// Whether an object listens is remembered between steps, so a listener that comes later must be noticed.
TEST_F(TriggerTest, AListenerAddedDuringAContactHearsItAtTheNextStep) {
  hero->Object().SetActive(false);
  SpawnBox("A", 0.f);
  Collider& b = SpawnBox("B", 0.3f);
  EXPECT_EQ(Step(), "");
  auto& recorder = *b.Object().AddComponent<ContactRecorder>();
  Step();
  EXPECT_EQ(recorder.heard, "+AA");
}

TEST_F(TriggerTest, ShapesFollowTheirTransformsAndAreNotJustTheirBounds) {
  const struct {
    const char* json;
    bool touches;
  } cases[] = {
      {R"({ "pos": [1.1, 0], "BoxCollider": 1 })", false},
      {R"({ "pos": [1.1, 0], "angle": 45, "BoxCollider": 1 })", true},
      {R"({ "pos": [1, 1], "angle": 45, "BoxCollider": 1 })", false},
      {R"({ "pos": [3, 0], "scale": [-2, 1], "BoxCollider": { "offset": [1, 0] } })", true},
      {R"({ "pos": [0.9, 0.9], "CircleCollider": 0.5 })", false},
      {R"({ "pos": [0.8, 0.8], "CircleCollider": 0.5 })", true},
      {R"({ "pos": [0, 1.4], "scale": [2, 1], "CircleCollider": 0.5 })", true},
      {R"({ "CircleCollider": 0.1 })", true},
  };
  for (const auto& c : cases) {
    SceneObject& other = Spawn(c.json);
    EXPECT_EQ(!Step().empty(), c.touches) << c.json;
    // Leaves the hero alone again for the next case.
    other.SetActive(false);
  }
  const TriggerShape circle{.radius = 1.f};
  // The centres are 2.12 apart here and 1.98 in the next line, against radii that add up to 2.
  EXPECT_FALSE(circle.Overlaps({.center = {1.5f, 1.5f}, .radius = 1.f}));
  EXPECT_TRUE(circle.Overlaps({.center = {1.4f, 1.4f}, .radius = 1.f}));
}

}  // namespace
}  // namespace lf
