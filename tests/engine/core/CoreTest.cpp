#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Slabs.h"
#include "engine/core/SlabsHeld.h"

namespace lf {
namespace {

LF_ENUM(Weather, Clear, Rain, Storm = 10, Hail, Fog = 1 << 5, Unknown = -1);

struct Thing : Tracked {
  int value = 3;
};

TEST(Enums, NamesFollowTheDeclaration) {
  EXPECT_EQ(Format("{} {} {}", Weather::Hail, Weather::Unknown, Weather(7)), "Hail Unknown 7");
  EXPECT_EQ(ParseEnum<Weather>("Fog"), Weather::Fog);
  EXPECT_EQ(ParseEnum<Weather>("fog"), std::nullopt);
}

TEST(Refs, TellNeverSetLiveAndDestroyedApart) {
  Ref<Thing> ref;
  EXPECT_FALSE(ref || ref.IsSet() || ref.IsDestroyed());
  {
    Thing thing;
    ref = &thing;
    EXPECT_EQ(ref->value, 3);
  }
  EXPECT_TRUE(!ref && ref.IsSet() && ref.IsDestroyed());
  EXPECT_THROW((void)ref->value, std::logic_error);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LF_TEST_ADDRESS_CHECKED
#endif
#endif

// Under the address checker every block comes from the ordinary heap, where it can tell a use after free.
TEST(Slabs, BlocksOfASizeLieSideBySideAndAFreedOneIsTakenAgain) {
  // A size that nothing else in the game takes, so that the slab starts empty.
  void* first = Slabs::Take(3990);
  void* second = Slabs::Take(4000);
  void* large = Slabs::Take(5000);
#ifdef LF_TEST_ADDRESS_CHECKED
  EXPECT_EQ(Slabs::BlockSize(first), 0u);
#else
  EXPECT_EQ(Slabs::BlockSize(first), 4000u);
  EXPECT_EQ(static_cast<std::byte*>(second) - static_cast<std::byte*>(first), 4000);
  EXPECT_EQ(Slabs::BlockSize(large), 0u);
  Slabs::Give(first, 3990);
  void* again = Slabs::Take(3985);
  EXPECT_EQ(again, first);
  first = again;
#endif
  Slabs::Give(first, 3990);
  Slabs::Give(second, 4000);
  Slabs::Give(large, 5000);
}

// Handles' liveness blocks are read one per object in a frame's walks: made one after another, they must lie one
// after another, at their own size, and not among the other blocks of their size made between them.
TEST(Slabs, BlocksKeptApartLieInTheOrderTheyWereMadeWhateverIsMadeBetween) {
  struct Small {
    void* a;
    void* b;
    void* c;
  };
  Slabs::ApartAllocator<Small> apart;
  std::vector<Small*> kept;
  std::vector<void*> between;
  for (int i = 0; i < 8; ++i) {
    kept.push_back(apart.allocate(1));
    // Of the same size class among the shared slabs.
    between.push_back(Slabs::Take(sizeof(Small)));
  }
#ifndef LF_TEST_ADDRESS_CHECKED
  for (size_t i = 1; i < kept.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<std::byte*>(kept[i]) - reinterpret_cast<std::byte*>(kept[i - 1]),
              static_cast<std::ptrdiff_t>(sizeof(Small)))
        << i;
  }
  EXPECT_EQ(Slabs::BlockSize(kept[0]), sizeof(Small));
  // A freed block is the next taken.
  apart.deallocate(kept[3], 1);
  EXPECT_EQ(apart.allocate(1), kept[3]);
#endif
  for (Small* block : kept) apart.deallocate(block, 1);
  for (void* block : between) Slabs::Give(block, sizeof(Small));
  // Handles still tell life from death with their blocks there.
  Ref<Thing> ref;
  {
    Thing thing;
    ref = &thing;
    EXPECT_TRUE(ref);
  }
  EXPECT_TRUE(ref.IsDestroyed());
}

// Slabs are cut one after another from large regions: one whose size is no multiple of the heap's alignment must not
// leave the next slab misaligned, and the heap's count sees each slab as it is made.
TEST(Slabs, EachSlabIsAlignedAndCounted) {
  // Forty bytes at an alignment of eight: a slab of them ends eight bytes past the heap's grain.
  struct Odd {
    void* parts[5];
  };
  static_assert(sizeof(Odd) % alignof(std::max_align_t) != 0);
  Slabs::ApartAllocator<Odd> odd;
  [[maybe_unused]] const size_t before = Slabs::SlabBytes();  // unread where the sanitizer keeps its own heap
  Odd* first = odd.allocate(1);
  // Sizes that nothing else takes, so that each starts a slab of its own right after the last.
  void* next = Slabs::Take(3950);
  void* after = Slabs::Take(3930);
#ifndef LF_TEST_ADDRESS_CHECKED
  for (const void* block : {static_cast<void*>(first), next, after}) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
  }
  // The slab of Odd, and two of four blocks of 3952 and 3936 bytes.
  EXPECT_GE(Slabs::SlabBytes() - before, 16000u + 4 * 3952 + 4 * 3936);
#else
  EXPECT_EQ(Slabs::SlabBytes(), 0u);
#endif
  odd.deallocate(first, 1);
  Slabs::Give(next, 3950);
  Slabs::Give(after, 3930);
}

TEST(Events, CallASnapshotAndSkipDeadOwners) {
  Event<int> event;
  std::string heard;
  Thing owner;
  auto shortLived = std::make_unique<Thing>();
  event.Add(&owner, [&](int value) {
    heard += Format("a{}", value);
    event.RemoveAllListeners();
    event.Add(&owner, [&](int value) { heard += Format("c{}", value); });
    shortLived.reset();
  });
  event.Add(shortLived.get(), [&](int) { heard += "dead"; });
  event.Remove(event.Add(&owner, [&](int) { heard += "removed"; }));
  event.Add(&owner, [&](int value) { heard += Format("b{}", value); });

  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(heard, "a1b1c2");
}

TEST(Numbers, HalvesRoundToEvenAndCastsSaturate) {
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(CeilToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(std::nanf("")), 0);
  EXPECT_EQ(Normalized(Vec3(0.f)), Vec3(0.f));
}

TEST(Numbers, EulerAnglesRoundTripAndTurnCounterClockwise) {
  EXPECT_LT(Distance(ToEuler(FromEuler({20.f, 300.f, 75.f})), Vec3(20.f, 300.f, 75.f)), 0.01f);
  EXPECT_TRUE(Approximately(FromEuler({0.f, 0.f, 90.f}) * Vec3(1.f, 0.f, 0.f), Vec3(0.f, 1.f, 0.f)));
}

TEST(Chance, IntegerDrawsExcludeTheUpperBound) {
  RandomStream stream(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(stream.Range(-1, 2));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
  EXPECT_EQ(stream.Range(4, 4), 4);
}

}  // namespace
}  // namespace lf
