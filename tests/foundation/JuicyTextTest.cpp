/*
 * Steps text animations with a fixed frame time and reads back what the text shows. An animation
 * takes its first step within the call that starts it, so the checks right after such a call
 * already see one step. The handles it returns tell when a count is over.
 */
#include "foundation/JuicyText.h"

#include "engine/text/Text.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class JuicyTextTest : public EngineTest {
 protected:
  // A sixteenth of a second is exact in binary, so the steps add up without rounding errors.
  static constexpr float kStep = 0.0625f;

  // This frame sets the frame length that the first step of each animation uses.
  JuicyTextTest() { engine->RunFrame(kStep); }

  // The texts shown from now until the count is over, without repeats.
  std::vector<std::string> ShownDuring(const RoutineHandle& count) {
    std::vector<std::string> shown{text.GetText()};
    while (count.IsRunning()) {
      engine->RunFrame(kStep);
      if (text.GetText() != shown.back()) shown.push_back(text.GetText());
    }
    return shown;
  }

  SceneObject& object = Spawn(R"({"rect": {}, "Text": {"text": "10"}, "UiShadow": {"color": "black@0.5"},
                                  "JuicyText": {"numberEaseType": "Linear"}})");
  JuicyText& juicy = object.RequireComponent<JuicyText>();
  Text& text = object.RequireComponent<Text>();
};

TEST_F(JuicyTextTest, APunchSettlesAlongItsCurveWhileTheShadowFadesInEvenly) {
  juicy.SetTextAnimation("new", Vec3(9.f), 0.125f, EaseStyle::Linear, false);
  EXPECT_EQ(text.GetText(), "new");
  EXPECT_FLOAT_EQ(text.Alpha(), 0.875f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.125f);
  // One step is half of the 0.125 seconds, so the shadow has half of its own 0.5.
  EXPECT_FLOAT_EQ(object.GetComponent<UiShadow>()->GetColor().a, 0.25f);

  object.SetActive(false);
  RunSeconds(0.2f);
  EXPECT_EQ(text.Alpha(), 1.f);
  EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(1.f));
}

TEST_F(JuicyTextTest, CountsFromAPlainNumberAndOtherwiseFromZero) {
  using Texts = std::vector<std::string>;
  // Four steps of 2.5 lead from 10 to 20, with 12.5 shown as 12; one step goes past to 22 before
  // the count settles on 20. The text x20 is no plain number, so the next count starts from zero.
  EXPECT_EQ(ShownDuring(juicy.SetNumberAnimation(20, 0.25f, "x")), (Texts{"x12", "x15", "x17", "x20", "x22", "x20"}));
  EXPECT_EQ(ShownDuring(juicy.SetNumberAnimation(2, 0.25f, "", "", 0.1f)), (Texts{"x20", "1", "2"}));
  EXPECT_EQ(ShownDuring(juicy.SetNumberAnimation(7, 0.f)), Texts{"7"});
}

TEST_F(JuicyTextTest, ACountEndsWithANewOneOrWithItsComponent) {
  const RoutineHandle first = juicy.SetNumberAnimation(1000, 5.f);
  const RoutineHandle second = juicy.SetNumberAnimation(5, 5.f);
  // Starting a count ends the one before at once, so two never write to the same text.
  EXPECT_TRUE(first.IsDone());
  Destroy(&object);
  RunFrames(2);
  EXPECT_TRUE(second.IsDone());
}

}  // namespace
}  // namespace lf
