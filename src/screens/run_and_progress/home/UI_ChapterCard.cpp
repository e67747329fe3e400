/*
 * Fills a card from a main chapter and turns a press on its button into the choice of that
 * chapter. Bind has to come first, since FreshUI and IsNextUnlockChapter use the stored chapter
 * without a null check. Bind changes nothing visible itself, so a card bound anew keeps its old
 * look until FreshUI runs.
 */
#include "screens/run_and_progress/home/UI_ChapterCard.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "progression/chapters/ChapterManager.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_ChapterCard, UI_ChapterCardList> registered;

}  // namespace

void UI_ChapterCard::Describe(Type<UI_ChapterCard>& t) {
  using Self = UI_ChapterCard;
  t.Base<UI_ViewPageNeedRewardBox>()
      .Field("backgroundImage", &Self::backgroundImage)
      .Field("displayNameText", &Self::displayNameText)
      .Field("chapterIndexText", &Self::chapterIndexText)
      .Field("rewardBackgroundGradient", &Self::rewardBackgroundGradient)
      .Field("cardShadows", &Self::cardShadows)
      .Field("cardButton", &Self::cardButton);
}

void UI_ChapterCard::Bind(std::shared_ptr<IMainChapterData> shown) {
  chapter = std::move(shown);
  // A card can be bound again. Without the clearing, one press would also run the handlers of
  // earlier binds.
  cardButton->onClick.RemoveAllListeners();
  cardButton->onClick.Add(this, [this] {
    // Has to precede the overlay: the confirm window reads the manager's current chapter while it
    // shows.
    ChapterManager::Instance().SetChapter(chapter);
    UIManager::ShowOverlay(ViewPages::ConfirmFight);
  });
}

void UI_ChapterCard::FreshUI() {
  checkUseable = false;
  displayNameText->SetText(chapter->GetLocalizedName());
  chapterIndexText->SetText(chapter->GetLocalizedIndexText());
  backgroundImage->SetSprite(chapter->GetChapterCardBackgroundImage());
  const std::vector<Color> colors = chapter->GetChapterCardRewardBackgroundGradientColor();
  // The gradient needs two colors. With fewer, at() throws; further ones are ignored.
  rewardBackgroundGradient->SetColors(colors.at(0), colors.at(1));
  rewardBackgroundGradient->Object().RequireComponent<Image>().material = {};
  for (const Ref<UiShadow>& shadow : cardShadows) shadow->SetColor(chapter->GetChapterCardShadowColor());
}

bool UI_ChapterCard::IsNextUnlockChapter() const {
  const std::string previous = chapter->GetFacotryPreviousChapterId();
  // A chapter without a predecessor has nothing to wait for.
  return previous.empty() || ChapterManager::Instance().IsChapterUnlock(previous);
}

}  // namespace lf
