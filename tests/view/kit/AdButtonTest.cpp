/*
 * Taps an ad button through two ads and then through an offline wait, with both callbacks writing
 * into one list so that the order of taps and results can be checked.
 */
#include "engine/app/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "services/ServiceAPI.h"
#include "support/ServicesTest.h"
#include "view/kit/buttons/UI_BtnAd.h"

namespace lf {
namespace {

class AdButtonTest : public ServicesTest {
 protected:
  AdButtonTest() {
    ServiceAPI::Instance();
    RunFrames(5);
    ad.SetOnAdShowResult({this, [this](RewardResult result) { heard.push_back(EnumName(result)); }},
                         {this, [this] { heard.push_back("tap"); }});
  }

  std::string Label() const { return ad.GetComponentInChildren<Text>()->PlainText(); }
  void Tap() { ad.GetComponent<Button>()->Click(); }

  UI_BtnAd& ad = Spawn(R"({"base": "ui/button_ad"})").RequireComponent<UI_BtnAd>();
  Lines heard;
};

TEST_F(AdButtonTest, ReportsEachTapAndItsResult) {
  ad.OnStartShow();
  for (const char* ending : {"Skip", "Finish"}) {
    // A second tap counts only once the label is back to "Free", so each pass waits for that
    // first.
    ASSERT_TRUE(RunUntil([&] { return Label() == "Free"; }));
    Tap();
    TapStandIn(ending);
  }
  EXPECT_EQ(heard, (Lines{"tap", "Declined", "tap", "Success"}));
}

TEST_F(AdButtonTest, OfflineItWaitsThenOffersAnotherTry) {
  Settings::Override("device.networkReachable", "false");
  ad.OnStartShow();
  RunSeconds(4.8f);
  EXPECT_EQ(Label(), "Loading ad...");
  EXPECT_FALSE(ad.IsInteractable());
  // The checks at 4.8 and 5.2 seconds stand on either side of the moment when the button gives up.
  RunSeconds(0.4f);
  EXPECT_EQ(Label(), "No ad. Try again");

  Settings::Override("device.networkReachable", "true");
  Tap();
  // This tap only brings the offer back, so neither callback may have run.
  EXPECT_EQ(Label(), "Free");
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace lf
