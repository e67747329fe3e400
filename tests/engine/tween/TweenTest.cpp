/*
 * Steps tweens through frames of a quarter second and compares the values they set with ones
 * worked out by hand. Many tests move one shared object along x with a linear tween, and callbacks
 * append letters to a shared string, which records what ran and in what order. Tweens are
 * controlled through their own handle or through their target.
 */
#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace lf {
namespace {

class TweenTest : public EngineTest {
 protected:
  // Quarters add up without rounding.
  void RunQuarters(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(0.25f);
  }
  Tween MoveX(float to, float seconds) { return TweenLocalMoveX(body, to, seconds).SetEase(Ease::Linear); }
  float X() const { return body->LocalPosition().x; }
  Callback<> Note(char letter) {
    return {this, [this, letter] { notes += letter; }};
  }

  Ref<Transform> body = &SceneObject::Create("Body")->GetTransform();
  std::string notes;
};

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndCompletesOnce) {
  const Tween tween = MoveX(10.f, 1.f).SetDelay(0.5f).OnUpdate(Note('u')).OnComplete(Note('C'));
  RunQuarters(1);
  body->SetLocalPosition({2.f, 7.f, 0.f});
  RunQuarters(3);
  // Half of the tween has passed after one second, so x is 2 + (10 - 2) * 0.5 = 6. The start was
  // read after the jump to 2, and y is left alone.
  EXPECT_EQ(body->LocalPosition(), Vec3(6.f, 7.f, 0.f));
  EXPECT_FALSE(tween.IsDone());
  RunQuarters(5);
  EXPECT_EQ(X(), 10.f);
  // The updates fall at 0.5, 0.75, 1, 1.25 and 1.5 seconds: the frame that ends the delay counts
  // too, and later frames add nothing.
  EXPECT_EQ(notes, "uuuuuC");
  EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, FromJumpsAtOnceAndCurvesEase) {
  TweenScale(body, 3.f, 1.f).From().SetEase(Curve{{0.f, 0.f}, {0.25f, 2.f}, {1.f, 1.f}});
  MoveX(0.f, 1.f).From(8.f).SetDelay(5.f);
  EXPECT_EQ(body->LocalScale(), Vec3(3.f));
  EXPECT_EQ(X(), 8.f);
  RunQuarters(1);
  // From() makes 3 the start and the old scale 1 the end. The curve gives 2 at 0.25, so the scale
  // overshoots to 3 + (1 - 3) * 2 = -1.
  EXPECT_EQ(body->LocalScale(), Vec3(-1.f));
  RunQuarters(3);
  EXPECT_EQ(body->LocalScale(), Vec3(1.f));
}

TEST_F(TweenTest, AFrozenClockHoldsAllButUnscaledAndInstantTweens) {
  Time::SetScale(0.f);
  MoveX(4.f, 1.f);
  TweenLocalMoveY(body, 4.f, 1.f).SetUnscaled();
  TweenScale(body, 2.f, 0.f);
  RunQuarters(4);
  EXPECT_EQ(body->LocalPosition(), Vec3(0.f, 4.f, 0.f));
  EXPECT_EQ(body->LocalScale(), Vec3(2.f));
}

TEST_F(TweenTest, GoesOnWhileInactiveAndEndsWithItsTarget) {
  const Tween tween = MoveX(4.f, 1.f).OnComplete(Note('C'));
  body->Object().SetActive(false);
  RunQuarters(2);
  EXPECT_EQ(X(), 2.f);
  Destroy(&body->Object());
  RunQuarters(4);
  // The handle outlives the target; using it now must not run the completion callback.
  tween.Restart();
  tween.Complete();
  EXPECT_TRUE(tween.IsDone());
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  MoveX(4.f, 1.f).SetLoops(2, LoopType::Yoyo).OnComplete(Note('C'));
  TweenLocalMoveY(body, 4.f, 1.f).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
  RunQuarters(5);
  // At 1.25 seconds x is a quarter of the way back, 4 - 1 = 3, while y has begun again and stands
  // at 1.
  EXPECT_EQ(body->LocalPosition(), Vec3(3.f, 1.f, 0.f));
  // An endless tween has no end to jump to, so y runs on to 2; x goes to the end of its return, 0.
  CompleteTweens(body);
  RunQuarters(1);
  EXPECT_EQ(body->LocalPosition(), Vec3(0.f, 2.f, 0.f));
  EXPECT_EQ(notes, "C");
}

TEST_F(TweenTest, ControlByTargetLeavesOtherTargetsAlone) {
  float other = 0.f;
  TweenField(this, other, 8.f, 2.f).SetEase(Ease::Linear);
  MoveX(4.f, 1.f).OnComplete(Note('C'));
  RunQuarters(1);
  PauseTweens(body);
  RunQuarters(1);
  EXPECT_EQ(X(), 1.f);
  RewindTweens(body);
  EXPECT_EQ(X(), 0.f);
  PlayTweens(body);
  RunQuarters(2);
  KillTweens(body);
  RunQuarters(4);
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(other, 8.f);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderAndRestartsFromItsFirstValue) {
  // The first move lasts from 0 to 0.5 with the scaling beside it until 0.25, a gap follows until
  // 0.75, and the second move ends at 1.25. After one second that move is half done: 2 + (6 - 2) *
  // 0.5 = 4.
  const Tween sequence = Sequence(this)
                             .AppendCallback(Note('a'))
                             .Append(MoveX(2.f, 0.5f))
                             .Join(TweenScale(body, 3.f, 0.25f).OnComplete(Note('b')))
                             .AppendInterval(0.25f)
                             .Append(MoveX(6.f, 0.5f))
                             .AppendCallback(Note('d'))
                             .InsertCallback(0.6f, Note('c'))
                             .KeepWhenDone();
  RunQuarters(4);
  EXPECT_EQ(X(), 4.f);
  RunQuarters(4);
  EXPECT_EQ(notes, "abcd");
  sequence.Restart();
  EXPECT_EQ(X(), 0.f);
  // Completing at once still makes the calls it skips over, in their order.
  sequence.Complete();
  EXPECT_EQ(X(), 6.f);
  EXPECT_EQ(notes, "abcdabcd");
}

TEST_F(TweenTest, ALoopingSequenceMakesItsLastCallInEveryRound) {
  // Rounds end at 0.4, 0.8 and 1.2 seconds, between frames, and the last one must make its call
  // before the completion.
  Sequence(this).Append(MoveX(4.f, 0.4f)).AppendCallback(Note('a')).SetLoops(3).OnComplete(Note('C'));
  RunQuarters(8);
  EXPECT_EQ(notes, "aaaC");
}

TEST_F(TweenTest, CallbacksMayStartCompleteAndKillTweens) {
  MoveX(4.f, 1.f).OnUpdate({this, [this] { CompleteTweens(body); }}).OnComplete({this, [this] {
                                                                                   // Killing comes before the new move is started, or
                                                                                   // it would end that one too.
                                                                                   KillTweens(body);
                                                                                   for (int i = 0; i < 40; ++i)
                                                                                     DelayedCall(0.f, i == 0 ? Note('a')
                                                                                                             : nullptr);
                                                                                   MoveX(0.f, 0.5f);
                                                                                 }});
  RunQuarters(1);
  EXPECT_EQ(X(), 4.f);
  RunQuarters(1);
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, AFailingSetterEndsOnlyItsOwnTween) {
  ExpectError("broken");
  const Tween broken = TweenValue(this, 0.f, 1.f, 1.f, [](float) { throw std::runtime_error("broken"); });
  MoveX(4.f, 1.f);
  RunQuarters(1);
  EXPECT_TRUE(broken.IsDone());
  EXPECT_EQ(X(), 1.f);
}

// The Ref is taken by value so that the coroutine keeps its own copy across the waits.
Routine MoveThereAndBack(Ref<Transform> body) {
  co_await TweenLocalMoveX(body, 4.f, 0.5f);
  co_await TweenLocalMoveX(body, -4.f, 0.5f);
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
  body->StartRoutine(MoveThereAndBack(body));
  RunQuarters(2);
  EXPECT_EQ(X(), 4.f);
  RunQuarters(2);
  EXPECT_EQ(X(), -4.f);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
  body->SetLocalAngle(-20.f);
  TweenLocalRotate(body, {0.f, 0.f, 60.f}, 1.f).SetEase(Ease::Linear);
  RunQuarters(2);
  // Halfway from -20 to 60 is 20; the long way round would pass through 200 instead.
  EXPECT_NEAR(body->LocalAngle(), 20.f, 0.01f);
}

TEST_F(TweenTest, PunchesAndShakesStrayAndComeBack) {
  body->SetLocalPosition({5.f, 5.f, 0.f});
  TweenPunchScale(body, Vec3(0.5f), 1.f, 2);
  TweenShakePosition(body, {1.f, 0.f, 0.f}, 1.f, 4);
  RunQuarters(1);
  EXPECT_NEAR(body->LocalScale().x, 1.5f, 1e-4f);
  EXPECT_NE(X(), 5.f);
  EXPECT_EQ(body->LocalPosition().y, 5.f);
  RunQuarters(3);
  EXPECT_EQ(body->LocalScale(), Vec3(1.f));
  EXPECT_EQ(X(), 5.f);
}

TEST_F(TweenTest, ColoursFillsAndLargeCountsArriveExactly) {
  Image* image = SceneObject::CreateWithRect("Bar")->AddComponent<Image>();
  const Ref<SpriteRenderer> sprite = body->Object().AddComponent<SpriteRenderer>();
  int count = 0;
  TweenColor(image, Color::Black(), 0.5f);
  TweenFill(*image, 0.3f, 0.5f);
  TweenAlpha(sprite, 0.25f, 0.5f);
  // A float cannot hold 123456789, the nearest being 123456792, so the last step has to arrive at
  // the exact integer.
  TweenValue(this, 5, 123456789, 0.5f, [&](int value) { count = value; });
  RunQuarters(2);
  EXPECT_EQ(image->GetColor(), Color::Black());
  EXPECT_EQ(image->FillAmount(), 0.3f);
  EXPECT_EQ(sprite->color, Color::White().WithAlpha(0.25f));
  EXPECT_EQ(count, 123456789);
}

TEST_F(TweenTest, TextIsNeverCutInsideALetterOrATag) {
  struct Label : Tracked {
    void SetText(const std::string& text) { shown.push_back(text); }
    std::vector<std::string> shown;
  } label;
  // Three letters over three frames: a tag takes no time of its own and appears whole, together
  // with the letter before it.
  TweenText(label, "a<b>灯</b>é", 0.75f);
  RunQuarters(3);
  EXPECT_EQ(label.shown, (std::vector<std::string>{"a<b>", "a<b>灯</b>", "a<b>灯</b>é"}));
}

}  // namespace
}  // namespace lf
