// One mail in a list: its title and prizes, and after a tap its text and buttons. Each text may be a term.
#pragma once

#include <string>
#include <vector>

#include "view/design/ViewBindings.h"
#include "view/kit/UI_RewardBox.h"

namespace lf {

class Button;
class Localize;

class UI_NoticeBoardCard : public UI_ViewPageNeedRewardBox {
 public:
  int truncStringThreshold = 20;
  Callback<> OnMessageBtnClick;
  Callback<> OnGetPrizeClick;

  static void Describe(Type<UI_NoticeBoardCard>& t);

  // Call it first: it clears what the card showed before.
  void SetCard(bool opened);
  void SetTitle(std::string text);
  void SetMsgButtonText(std::string text);
  // Without one the card has no share button.
  void SetShareText(std::string text);
  void SetPrize(const std::vector<CurrencyUsageData>& currencyPrizes, const std::vector<ChestPrize>& chestPrizes = {});
  // Also closes the card.
  void SetDescription(std::string text);
  std::string TruncString(const std::string& text) const;

  void TextExpandSwitch(bool isExpand);
  void MessageBtnClick();
  void GetPrize();
  void OnShareClick();
  // Gives the prize boxes back.
  void Leave() { rewardBoxPool.RecoveryAll(); }

 protected:
  void OnCreated() override;

 private:
  Routine ShowDescriptionNextFrame();

  Ref<Localize> titleText;
  Ref<Localize> descriptionText;
  Ref<Localize> buttonText;
  Ref<Button> clickArea;
  Ref<Button> messageBtn;
  Ref<Button> shareBtn;
  Ref<SceneObject> ButtonRoot;
  Ref<SceneObject> rewardBoxParent;
  Ref<SceneObject> expandIcon;
  Ref<SceneObject> titleBG;
  Ref<SceneObject> titleBGLine;
  Ref<SceneObject> contantLine;
  ViewOverrideList mailOpenedOverride;

  bool isOpened = false;  // the mail is, not the card
  bool isExpandText = false;
  std::string describeCache;
  std::string shareText;
};

}  // namespace lf
