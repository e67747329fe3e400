// A fixture with a page controller and no page up yet.
#pragma once

#include "support/EngineTest.h"
#include "view/ViewController.h"

namespace lf {

class PageTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  // By default with the game's own pages.
  void StartPages(const std::string& design = "design/ViewSystemSaveData") {
    Spawn(Format(R"({{"name": "ViewController", "ViewController": "{}"}})", design));
    RunFrames();
  }

  static ViewController& Pages() { return ViewController::Instance(); }

  // These run until nothing is coming or going any more.
  void Settle() {
    ASSERT_TRUE(RunUntil([] { return Pages().IsStill(); }, 10.f));
  }
  void GoTo(std::string_view page) {
    ViewController::FullPageChanger().SetPage(page).Show();
    Settle();
  }
  void Open(std::string_view overlay) {
    ViewController::OverlayPageChanger().SetPage(overlay).Show();
    Settle();
  }
  void Close(std::string_view overlay) {
    ViewController::OverlayPageChanger().SetPage(overlay).Leave();
    Settle();
  }
};

}  // namespace lf
