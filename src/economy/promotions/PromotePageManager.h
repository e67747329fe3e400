// What the game puts before the player on each return to the home page, one thing at a time: the run's coins, its chest
// and tips, the daily prizes, offers and invitations. Each promotion tests its own conditions. Leaving home interrupts
// the sequence, and the next return takes it up at the same place. A return brings one offer at most, after the
// gifts: the run's chest or else a store item.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "foundation/SceneSingleton.h"

namespace lf {

LF_ENUM(PromoteItem, CloudSave, RedeemChest, LoseTip, Buyable, SevenDayPrize, RateUs, MonthyPrize, HeroRoad, Generator,
        NavUnlock);

class PromotePageManager : public SceneSingleton<PromotePageManager> {
 public:
  using PromoteItem = lf::PromoteItem;

  static void Describe(Type<PromotePageManager>& t);
  void Init();

  // The items added since the last return home take the place of the next default sequence.
  void AddForcePromote(PromoteItem item) { OverridePromote.push_back(item); }
  // A forced sequence runs on any page. `delay` is in seconds.
  RoutineHandle ShowPromote(std::vector<PromoteItem> promoteItems, bool force = false, float delay = 0.f);
  // The sequence of the latest return home has not ended.
  bool IsPromoting() const { return homeSequence.IsRunning(); }

  // The store items of the remote list, whose limited offers this starts, or else the default ones.
  static std::vector<std::string> promoteBuyable();
  static void ShowRateUsDialog();

  // For developers: these bring up every item of the list in a row, on any day.
  void TestBuyablePromote(const std::string& json);
  void TestAllBuyablePromote();

 private:
  void OnPageChange(const std::string& page);
  Routine RunSequence(std::vector<PromoteItem> items, bool force, float delay);
  Routine DoPromote(PromoteItem item);
  // The daily gifts come later in these items and are due: the run's chest offer then waits until they are taken, so
  // that an offer never stands before them.
  bool AreGiftsAhead(const std::vector<PromoteItem>& items) const;
  // The next item of the day's list that can be bought, on a backdrop; nothing once the list has come round.
  Routine PromoteNextBuyable(std::vector<std::string> ids);
  Routine PromoteBuyables(std::vector<std::string> ids);
  Routine AskForRating();

  bool IsElfSellPromote = false;  // only part of the record
  DateTime lastBuyablePromoteDate;
  int buyablePromotedToday = 0;  // how far the list has come on that day
  int showRateHintCount = 0;

  bool isInit = false;
  std::vector<PromoteItem> OverridePromote;
  size_t index = 0;                // shared by all sequences
  bool isChestAfterGifts = false;  // the chest offer gave its turn to the gifts
  int homeArrivals = 0;
  RoutineHandle homeSequence;
};

}  // namespace lf
