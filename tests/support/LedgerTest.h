// A fixture with the ledger, the characters, the chapters and the stones on the real save file, and no screens.
#pragma once

#include "economy/currency/CurrencyManager.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/characters/CharacterManager.h"
#include "progression/stones/StoneSystem.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/SaveTest.h"

namespace lf {

class LedgerTest : public SaveTest {
 protected:
  using enum CurrencyType;

  LedgerTest() { InitManagers(); }

  void Restart() {
    SaveTest::Restart();
    InitManagers();
  }

  static CurrencyManager& Ledger() { return CurrencyManager::Instance(); }
  static int Held(CurrencyType kind) { return Ledger().GetCurrency(kind)->amount; }
  static void Give(CurrencyType kind, int amount) { Ledger().AddCurrency(kind, amount, "Test"); }
  static StoneStatus& Stone(const std::string& id) { return *StoneSystem::Instance().GetStoneById(id); }

 private:
  void InitManagers() {
    AnalyticsManager::Instance().Init();
    RunSeconds(1.f);
    CharacterManager::Instance().Init();
    Ledger().Init();
    ChapterManager::Instance().Init();
    StoneSystem::Instance().Init();
  }
};

}  // namespace lf
