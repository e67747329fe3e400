/*
 * Exercises the life of an effect on its owner: being accepted or refused, starting and ending by
 * events, times and chances, and leaving the lists. The owner is a dummy that writes "+" to `told`
 * when an effect starts and "-" when one ends, so whole histories can be compared as strings. Sum
 * and Count look at Defend unless told otherwise. The closing shuffle test mixes these operations
 * at random, also from inside an effect's own callbacks, and compares the cached sums with fresh
 * ones.
 */
#include "effects/EffectCalculator.h"
#include "effects/EffectTest.h"
#include "engine/core/Random.h"

namespace lf {
namespace {

using enum EffectType;
using EffectManagerTest = EffectTest;
using EffectConditionTest = EffectTest;

TEST_F(EffectManagerTest, ADeadOrUnwillingOwnerGetsNothing) {
  owner.approves = false;
  Add(R"("Defend 5")");
  owner.approves = true;
  owner.isAlive = false;
  Add(R"("Defend 5")");
  // Only the direct AddEffect reports a dead owner as an error; the two refusals above are silent.
  ExpectError("死體");
  effects.AddEffect(owner, Info(R"("Defend 5")"));
  EXPECT_EQ(Sum(), 0.f);
  EXPECT_TRUE(effects.GetEffectList(owner).empty());
}

TEST_F(EffectManagerTest, ASecondPoisonIsRefusedOnlyWhileTheFirstIsActive) {
  const std::string poison = R"({ "type": "HasPoison", "activeMaintainTime": 2 })";
  Add(poison);
  Play(1.f);
  Add(poison);
  EXPECT_TRUE(WasLogged("HasPoison 當前值已達上限(1/1)"));
  // Two seconds after the first poison began it must be over. Had the second one refreshed it, it
  // would last until the third second.
  Play(1.f);
  EXPECT_EQ(Sum(HasPoison), 0.f) << "the refused one must not refresh the first";
  Add(poison);
  EXPECT_EQ(Sum(HasPoison), 1.f);
}

TEST_F(EffectManagerTest, ALimitClampsEachKindButRefusesNothing) {
  for (const char* json : {R"("Defend 80")", R"("Defend 80")", R"("Miss_Constant 150")"}) Add(json);
  // Both Defend effects stay listed although 80 + 80 passes the limit of 100. Limits apply to each
  // kind before adding up, so Defend and Miss_Constant give 100 + 100. The lower limit works
  // alike: -5 attack counts as 0.
  EXPECT_EQ(Count(), 2);
  EXPECT_TRUE(effects.GetEffectListByType(owner, Defend).IsSumOutOfLimit());
  EXPECT_EQ(effects.GetEffectsSum(owner, {Defend, Miss_Constant}), 200.f);
  Add(R"("Atk_Constant -5")");
  EXPECT_EQ(Sum(Atk_Constant), 0.f);
}

TEST_F(EffectManagerTest, EffectsLeaveByTagByKindAndWithTheirOwner) {
  effects.AddRequestedEffect(owner, Info(R"("Defend 1")"), {"Stone", "Stone_Rank"});
  effects.AddEffect(owner, Info(R"("Defend 2")"), {"Talent"});
  Add(R"("Atk_Constant 7")");
  // One matching tag is enough to remove an effect, whatever other tags it has.
  effects.RemoveEffectByTag(owner, "Stone_Rank");
  EXPECT_EQ(Sum(), 2.f);
  effects.RemoveEffectsByType(owner, Defend);
  EXPECT_FALSE(effects.GetEffectList(owner).contains(Defend));
  owner.DestoryEffectableObject();
  EXPECT_EQ(Sum(Atk_Constant), 0.f);
  EXPECT_EQ(owner.told, "+++---");
}

TEST_F(EffectManagerTest, AForgottenOrDestroyedOwnerHearsNoMore) {
  const std::string timed = R"({ "type": "Defend", "activeMaintainTime": 1 })";
  Add(timed);
  Add(R"({ "type": "Defend", "activeCondition": "OnOwnerAfterGetHit" })");
  // Forgetting the records is silent: no "-" is told, and neither the pending timer nor the
  // waiting effect may reach the owner afterwards.
  effects.ResetEffectableObjectQuery();
  Dummy& doomed = NewDummy();
  effects.AddRequestedEffect(doomed, Info(timed));
  Destroy(&doomed.Object());
  Raise();
  Play(2.f);
  EXPECT_EQ(owner.told, "+");
}

// An owner keeps where it found its record; that must not outlive the record.
TEST_F(EffectManagerTest, AnOwnersRecordIsFoundAfreshOnceItOrAnyOtherIsForgotten) {
  Dummy& other = NewDummy();
  Add(R"("Defend 5")");
  effects.AddRequestedEffect(other, Info(R"("Defend 2")"));
  EXPECT_EQ(Sum(), 5.f);
  effects.ResetEffectableObjectQuery();
  EXPECT_EQ(Sum(), 0.f);
  EXPECT_EQ(effects.GetEffectSum(other, Defend), 0.f);
  Add(R"("Defend 3")");
  effects.AddRequestedEffect(other, Info(R"("Defend 4")"));
  EXPECT_EQ(Sum(), 3.f);
  EXPECT_EQ(effects.GetEffectSum(other, Defend), 4.f);
  // Unlike the reset above, this forgets one owner only, so the other keeps its 4.
  effects.CleanEffectableObject(owner);
  EXPECT_EQ(Sum(), 0.f);
  EXPECT_EQ(effects.GetEffectSum(other, Defend), 4.f);
  Add(R"("Defend 6")");
  EXPECT_EQ((effects.GetEffectSums(owner, std::array{Defend, Atk_Constant})), (std::array{6.f, 0.f}));
}

TEST_F(EffectManagerTest, AnEffectRemovedDuringAnEventDoesNotAnswerItForItsNextOwner) {
  const std::string waiting = R"({ "type": "Defend", "activeCondition": "OnOwnerAfterGetHit" })";
  Add(R"({ "type": "Atk_Constant", "activeCondition": "OnOwnerAfterGetHit" })");
  Add(waiting);
  // Remembered so that the test can tell whether the pool gives the same object to the next owner.
  const EffectBase* pooled = effects.GetEffectListByType(owner, Defend).Effects().front().get();
  Dummy& other = NewDummy();
  // Runs when Atk_Constant starts, in the middle of the event. The Defend effect that was still to
  // be asked goes back to the pool and at once belongs to the other dummy, which has had no event.
  owner.whenTold = [&] {
    effects.RemoveEffectsByType(owner, Defend);
    effects.AddRequestedEffect(other, Info(waiting));
  };
  Raise();
  // Shows that the object really was reused; otherwise the silence of the other dummy would mean
  // little.
  EXPECT_EQ(effects.GetEffectListByType(other, Defend).Effects().front().get(), pooled);
  EXPECT_EQ(other.told, "");
}

TEST_F(EffectManagerTest, LikeEffectsAreSummedForScreens) {
  const EffectInfo timed = Info(R"({ "type": "Defend", "level": 7, "activeMaintainTime": 3 })");
  const EffectCalculator::Groups groups{{Info(R"("Defend 90")"), timed},
                                        {Info(R"("Defend 30")"), Info(R"("Trigger_KillSelf")")}};
  const auto values = EffectCalculator::GetEffectTypeKingdomValues(groups);
  ASSERT_EQ(values.size(), 3u);
  // Effects are merged across groups by kind and terms: 90 + 30 = 120, while the timed Defend
  // keeps its own entry of 7 and a trigger counts as 0. These values ignore the limit, whereas the
  // list version's GetSum stops at 100.
  EXPECT_EQ(values[0].second, 120.f);
  EXPECT_EQ(values[1], std::pair(timed.GetTypeKingdom(), 7.f));
  EXPECT_EQ(values[2].second, 0.f);
  EXPECT_EQ(values[0].first.GetTypeDomain(), timed.GetTypeDomain());
  EXPECT_EQ(EffectCalculator::GetEffectTypeKingdomValues_EffectList(groups)[0].second.GetSum(), 100.f);
}

TEST_F(EffectManagerTest, BadEffectsAreRefusedWhenContentIsRead) {
  // A level of 0 is refused, though negative levels are allowed. Unknown members and kinds given
  // as numbers are errors too, so a slip in the content is found on loading.
  for (const char* json :
       {R"("Atk 5")", R"("Defend five")", R"("Defend 1 2")", R"("Defend 0")", R"({ "level": 3 })", R"({ "type": 19 })",
        R"({ "type": "Defend", "time": 3 })", R"({ "type": "Defend", "viewInfos": [{ "parentKey": "Head" }] })"}) {
    EXPECT_THROW(Info(json), ContentError) << json;
  }
}

TEST_F(EffectConditionTest, AnEventEverySecondSwitchesTheEffectAsItsTimesSay) {
  struct Case {
    const char* members;
    const char* told;  // what the owner hears in each second
  };
  // Each "|" closes one second, which began with an event. With 2.5 s the events at 1 and 2 are
  // ignored and the one at 3 starts it again; CutOldOne instead ends and restarts it each time.
  // The cool-down runs from the start of the effect, not its end: 1.5 s active with a cool-down of
  // 3 is ready again at 3. A cool-down of -1 never runs out by itself.
  const Case cases[] = {
      {R"("id": "for good")", "+|||||||"},
      {R"("deactiveCondition": "AfterActive")", "+-|+-|+-|+-|+-|+-|+-|"},
      {R"("deactiveCondition": "OnOwnerAfterGetHit")", "+-|+-|+-|+-|+-|+-|+-|"},
      {R"("activeMaintainTime": 2.5)", "+||-|+||-|+|"},
      {R"("activeMaintainTime": 2.5, "triggerTransType": "CutOldOne")", "+|-+|-+|-+|-+|-+|-+|"},
      {R"("activeMaintainTime": 1.5, "coldDownTime": 3)", "+|-||+|-||+|"},
      {R"("activeMaintainTime": 0.5, "coldDownTime": -1)", "+-|||||||"},
      {R"("activeMaintainTime": 0.5, "flag": "OnlyActiveOnce")", "+-|||||||"},
      {R"("triggerTransType": "CutOldOne", "flag": "OnlyActiveOnce")", "+|-||||||"},
  };
  for (const Case& c : cases) {
    // Ending the previous case below also writes to `told`, so it is cleared before each new one.
    owner.told.clear();
    Add(Format(R"({{ "type": "Defend", "activeCondition": "OnOwnerAfterGetHit", {} }})", c.members));
    for (int second = 0; second < 7; ++second) {
      Raise();
      Play(1.f);
      owner.told += '|';
    }
    EXPECT_EQ(owner.told, c.told) << c.members;
    owner.DestoryEffectableObject();
  }
}

TEST_F(EffectConditionTest, TheMaintainTimeCountsOnlyUnpausedPlay) {
  Add(R"({ "type": "Defend", "level": 4, "activeMaintainTime": 3 })");
  // These five seconds pass without counting as play, so the 3 s effect has not aged at all.
  RunSeconds(5.f);
  Play(3.f - kStep);
  EXPECT_EQ(Sum(), 4.f);
  Play(kStep);
  EXPECT_EQ(Sum(), 0.f);
}

TEST_F(EffectConditionTest, ChancesArePercent) {
  Add(R"({ "type": "Defend", "on": "OnOwnerAfterGetHit", "activeProbability": 30 })");
  for (int i = 0; i < 2000; ++i) Raise();
  // Each activation ends at once and writes "+-", so half the length is the number of activations.
  // 30% of 2000 is 600, and the tolerance of 70 is more than three standard deviations.
  EXPECT_NEAR(owner.told.size() / 2., 600, 70);

  owner.DestoryEffectableObject();
  for (int i = 0; i < 1000; ++i) {
    // Atk_Constant has no upper limit in this range, so its sum counts the survivors; Defend would
    // stop at 100. One event ends about a quarter of the thousand.
    Add(R"({ "type": "Atk_Constant", "deactiveCondition": "OnOwnerAfterGetHit", "deactiveProbability": 25 })");
  }
  Raise();
  EXPECT_NEAR(Sum(Atk_Constant), 750, 50);
}

TEST_F(EffectConditionTest, AOneTimeEffectStaysListedUntilItsNextEventUnlessItEndsAtOnce) {
  Add(R"({ "type": "Defend", "on": "OnEffectStart", "flag": "OnlyActiveOnce" })");
  EXPECT_EQ(Count(), 0);
  Add(R"({ "type": "Defend", "activeCondition": "OnOwnerAfterGetHit", "activeMaintainTime": 1, "flag": "OnlyActiveOnce" })");
  Raise();
  Play(2.f);
  EXPECT_EQ(Count(), 1);
  Raise();
  EXPECT_EQ(Count(), 0);
}

TEST_F(EffectConditionTest, ANewStageEndsTimedEffectsAndOpensCoolDownsEvenBehindASleeper) {
  Add(R"({ "type": "Defend", "level": 1, "activeMaintainTime": 1, "flag": "OnlyActiveOnce" })");
  Add(R"({ "type": "Defend", "level": 2, "activeCondition": "OnOwnerAfterGetHit", "activeMaintainTime": 9, "coldDownTime": -1 })");
  Add(R"("Defend 4")");
  Raise();
  Play(2.f);
  // The first effect is spent and is dropped here, and the second is cut short long before its 9
  // s. Its cool-down of -1 is opened as well, so the next event starts it again: 4 + 2 = 6.
  effects.ResetEffectActiveTimeAndColdDownTime(owner);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Sum(), 4.f);
  Raise();
  EXPECT_EQ(Sum(), 6.f);
}

class EffectShuffleTest : public EffectTest {
 protected:
  static constexpr std::array kKinds{
      Defend, Atk_Ratio, HasPoison, Hp_Constant, Trigger_Heal_Constant, Trigger_HitSelf_Constant};
  static constexpr std::array kEvents{ActiveCondition::OnEffectStart, kHit, ActiveCondition::OnOwnerAfterHeal,
                                      ActiveCondition::OnOwnerKillOther};

  template <class T, size_t N>
  static T AnyOf(const std::array<T, N>& choices) {
    // The upper bound of Range is exclusive for integers, so N itself is never an index.
    return choices[Random::Range(0, static_cast<int>(N))];
  }

  static EffectInfo AnyEffect() {
    EffectInfo info{.type = AnyOf(kKinds), .level = Random::Range(1, 30), .activeCondition = AnyOf(kEvents)};
    info.deactiveCondition = static_cast<DeactiveCondition>(AnyOf(std::array{0, 1, 106, 107}));
    info.triggerTransType = static_cast<TriggerTransType>(Random::Range(0, 2));
    // Triggers that answered one another's events would go on without end.
    if (info.type == Trigger_Heal_Constant || info.type == Trigger_HitSelf_Constant) {
      info.activeCondition = AnyOf(std::array{ActiveCondition::OnEffectStart, ActiveCondition::OnOwnerKillOther});
    }
    info.activeProbability = AnyOf(std::array{0.f, 60.f});
    info.deactiveProbability = AnyOf(std::array{0.f, 60.f});
    info.activeMaintainTime = AnyOf(std::array{0.f, 0.05f, 0.4f});
    info.coldDownTime = AnyOf(std::array{0.f, -1.f, 0.1f});
    info.flag = static_cast<EffectInfo::EffectInfoFlag>(Random::Range(0, 2));
    return info;
  }

  void DoAnything(Dummy& dummy) {
    const int roll = Random::Range(0, 100);
    if (roll < 35) return effects.AddRequestedEffect(dummy, AnyEffect(), {AnyOf(std::array{"a", "b", "c"})});
    if (roll < 45) return effects.AddEffect(dummy, AnyEffect());
    // Index 0, OnEffectStart, is left out, so only the other events are raised by hand.
    if (roll < 85) return effects.EffectTriggerCondition(dummy, kEvents[Random::Range(1, 4)]);
    if (roll < 90) return effects.ResetEffectActiveTimeAndColdDownTime(dummy);
    if (roll < 94) return effects.RemoveEffectByTag(dummy, "a");
    if (roll < 98) return effects.RemoveEffectsByType(dummy, AnyOf(kKinds));
    dummy.DestoryEffectableObject();
  }

  // Adds up the active effects afresh and compares without the limit, which would hide errors
  // above it. The comparison is exact: ratios such as 0.07 have no exact float form, so a cache
  // kept by adding and subtracting could drift away from a sum taken in list order.
  void CheckLists(Dummy& dummy) {
    for (const auto& [kind, list] : effects.GetEffectList(dummy)) {
      float fresh = 0.f;
      for (const auto& effect : list.Effects()) {
        ASSERT_TRUE(effect->IsUsing() && effect->owner == &dummy) << EnumName(kind);
        if (effect->IsActive()) fresh += effect->GetOriginValue();
      }
      ASSERT_EQ(list.GetSumWithoutLimit(), fresh) << EnumName(kind);
    }
  }
};

TEST_F(EffectShuffleTest, CachedSumsStayTrueWhateverHappensEvenInsideAnEffect) {
  const std::array dummies{&owner, &NewDummy()};
  int depth = 0;
  for (Dummy* dummy : dummies) {
    dummy->whenTold = [&] {
      // One in eight notices does something more to either dummy while the manager is still busy.
      // The depth limit keeps such chains from nesting more than two deep.
      if (depth == 2 || Random::Range(0, 8) != 0) return;
      ++depth;
      DoAnything(*AnyOf(dummies));
      --depth;
    };
  }
  for (int step = 0; step < 20000; ++step) {
    DoAnything(*AnyOf(dummies));
    if (step % 4 == 0) Play(kStep);
    // Both dummies are checked after each step, since a callback may have changed the one that was
    // not chosen.
    for (Dummy* dummy : dummies) ASSERT_NO_FATAL_FAILURE(CheckLists(*dummy)) << "step " << step;
  }
  // Guards against a run in which hardly any effect started, where the comparisons would pass on
  // idle lists.
  EXPECT_GT(owner.told.size(), 5000u);
}

}  // namespace
}  // namespace lf
