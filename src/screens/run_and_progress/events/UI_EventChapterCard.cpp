/*
 * Draws the event chapters as cards, sorted so that those that can be played come first. The list
 * makes its cards once and, on each refresh, binds them to the chapters in their new order, so a
 * card may show a different chapter each time. A card reads the chapter's play status to choose
 * its look and its one hint, and reads it again when pressed. Entering a chapter hands it to
 * ChapterManager and to the confirm window before the overlay opens.
 */
#include "screens/run_and_progress/events/UI_EventChapterCard.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localize.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "progression/chapters/ChapterManager.h"
#include "progression/events/EventChapterSystemManager.h"
#include "progression/road/ChapterPrizeSystem.h"
#include "screens/run_and_progress/events/UI_EventInfoDialog.h"
#include "screens/run_and_progress/home/UI_ConfirmFightWindow.h"
#include "services/ads/AdFactory.h"
#include "view/ViewController.h"
#include "view/kit/LocalizeExtensions.h"
#include "view/kit/UIManager.h"

namespace lf {
namespace {

const RegisterTypes<UI_EventChapterCard, UI_EventChapterCardList> registered;

using Status = EventChapterPlayStatus;

// Returns the stored record itself, so DayCheck and AdResetLimitPlayTime called through it change
// the kept count.
EventChapterProccess& PlayCountOf(const IEventChapterData& chapter) {
  return EventChapterSystemManager::GetEventChapterProccess(chapter.GetID());
}

bool IsUnlocked(const IEventChapterData& chapter) {
  return ChapterManager::Instance().IsChapterUnlock(chapter.GetID());
}

std::string LockHintOf(const IEventChapterData& chapter) {
  const auto previous = ChapterManager::Instance().GetChapterFactoryByID(chapter.GetFacotryPreviousChapterId());
  // A chapter id that leads to no previous chapter gives null, and the hint is then built with an
  // empty name.
  return Localization::Translate("Chapter/ChapterClearHint",
                                 {{"chapter", previous ? previous->GetLocalizedName() : ""}});
}

}  // namespace

void EventBanner::Describe(Type<EventBanner>& t) {
  t.Field("eventPicture", &EventBanner::eventPicture)
      .Field("BGTextLocalize", &EventBanner::BGTextLocalize)
      .Field("towerLevelText", &EventBanner::towerLevelText);
}

// Tower events are told apart by their type, and they alone show a level. The label is switched
// off for the others because the same banner may have shown a tower before.
void EventBanner::Show(const IEventChapterData& chapter) const {
  eventPicture->SetSprite(chapter.GetEventPicture());
  BGTextLocalize->SetTerm(chapter.GetEventPictureLocalizeTerm());
  const auto* tower = dynamic_cast<const ITower_EventChapter*>(&chapter);
  towerLevelText->Object().SetActive(tower != nullptr);
  if (!tower) return;
  // The index counts from 0 and the player from 1, so index 4 reads as level 5.
  towerLevelText->SetParameter("level", tower->GetCurrentLevelIndex() + 1);
  towerLevelText->SetTerm("Chapter/TowerLevel");
}

void UI_EventChapterCard::Describe(Type<UI_EventChapterCard>& t) {
  using Card = UI_EventChapterCard;
  t.Base<ViewElementLifeCycle>()
      .Field("banner", &Card::banner)
      .Field("bannerPlayButton", &Card::bannerPlayButton)
      .Field("cardNormalHintViewElement", &Card::cardNormalHintViewElement)
      .Field("cardLimitedHintViewElement", &Card::cardLimitedHintViewElement)
      .Field("cardRefreshAdButtonViewElement", &Card::cardRefreshAdButtonViewElement)
      .Field("cardNotAllowHintViewElement", &Card::cardNotAllowHintViewElement)
      .Field("cardPreviousChapterLockViewElement", &Card::cardPreviousChapterLockViewElement)
      .Field("previousChapterLockLocalizeText", &Card::previousChapterLockLocalizeText)
      .Field("timeDescription", &Card::timeDescription)
      .Field("limitPlayTimeTexts", &Card::limitPlayTimeTexts)
      .Field("unplayableTexts", &Card::unplayableTexts)
      .Field("playableMaterial", &Card::playableMaterial)
      .Field("notPlayableMaterial", &Card::notPlayableMaterial)
      .Field("grayableGraphics", &Card::grayableGraphics)
      .Field("refreshPar", &Card::refreshPar)
      .Method("OnBannerClick", &Card::OnBannerClick)
      .Method("OnRefreshAdClick", &Card::OnRefreshAdClick)
      .Method("EnterChapterInfo", &Card::EnterChapterInfo);
}

ViewElement& UI_EventChapterCard::Element() const { return Object().RequireComponent<ViewElement>(); }

// Must run before the other methods, which use the chapter without a null check. The day checks
// come here so that counts and status belong to the current day when FreshUI reads them.
void UI_EventChapterCard::Bind(std::shared_ptr<IEventChapterData> shown) {
  chapter = std::move(shown);
  Object().name = chapter->GetID();
  PlayCountOf(*chapter).DayCheck();
  chapter->OnDayCheck();
}

bool UI_EventChapterCard::IsShowChapterCard() const {
  switch (chapter->GetPlayStatus()) {
    case Status::NotAllow:
    case Status::Allow:
    case Status::Limited: return true;
    case Status::NotActive: return false;
  }
  // Reached just for a value outside the listed ones. It is logged and the card stays hidden. With
  // no default case, the compiler can point out a status added later.
  Log::Error("The event {} has an unknown play status", chapter->GetID());
  return false;
}

void UI_EventChapterCard::FreshUI() {
  // A hidden card returns before its banner and texts are touched, so the rest of the method may
  // take the status to be one of the three visible ones.
  if (!IsShowChapterCard()) return Element().OnLeave(false, true);
  Element().OnShow();
  banner.Show(*chapter);
  LocalizeExtensions::SetText(*timeDescription, chapter->GetTimeDescription());
  limitPlayTimeTexts->SetText(chapter->GetPlayableText());
  unplayableTexts->SetText(chapter->GetUnPlayableText());
  // Limited counts as playable here, which keeps the banner lit and pressable. The press then goes
  // to OnLimitedAction instead of into the chapter.
  ShowPlayable(chapter->GetPlayStatus() != Status::NotAllow);
  // All hints are taken down first, because ShowHint puts one up and removes none.
  OnLeaveAllButton();
  ShowHint();
}

void UI_EventChapterCard::ShowPlayable(bool isPlayable) {
  bannerPlayButton->SetInteractable(isPlayable);
  banner.eventPicture->material = isPlayable ? playableMaterial : notPlayableMaterial;
  // The other graphics fall back to an empty Material, while the banner picture has a playable
  // material of its own.
  for (const Ref<Graphic>& graphic : grayableGraphics)
    graphic->material = isPlayable ? Material{} : notPlayableMaterial;
}

void UI_EventChapterCard::OnLeaveAllButton() {
  for (const Ref<ViewElement>& hint :
       {cardNormalHintViewElement, cardLimitedHintViewElement, cardRefreshAdButtonViewElement,
        cardNotAllowHintViewElement, cardPreviousChapterLockViewElement}) {
    hint->OnLeave(false, true);
  }
}

void UI_EventChapterCard::ShowHint() {
  const Status status = chapter->GetPlayStatus();
  // A locked chapter shows what to clear first, whatever its play status. For an unlocked one the
  // status decides, and when called from FreshUI the last branch can only mean NotAllow.
  if (!IsUnlocked(*chapter)) {
    cardPreviousChapterLockViewElement->OnShow();
    LocalizeExtensions::SetText(*previousChapterLockLocalizeText, LockHintOf(*chapter));
  } else if (status == Status::Limited) {
    cardLimitedHintViewElement->OnShow();
  } else if (status == Status::Allow) {
    cardNormalHintViewElement->OnShow();
  } else {
    cardNotAllowHintViewElement->OnShow();
  }
}

void UI_EventChapterCard::OnBannerClick() {
  // Read at the moment of the press, as the count may have changed since the card was drawn.
  if (chapter->GetPlayStatus() == Status::Allow) return EnterChapter();
  chapter->OnLimitedAction();
}

void UI_EventChapterCard::OnRefreshAdClick() {
  // Keeps its own pointer to the chapter, because the list may bind this card to another one while
  // the ad runs. The plays then go to the chapter the ad was watched for, and FreshUI redraws
  // whichever chapter the card holds by then.
  const auto refresh = [this, watchedFor = chapter](RewardResult result) {
    // An ad that was not finished successfully gives nothing, and the card stays as it was.
    if (result != RewardResult::Success) return;
    PlayCountOf(*watchedFor).AdResetLimitPlayTime();
    FreshUI();
    refreshPar->Play();
  };
  AdFactory::Instance().ShowRewardedAds({this, refresh}, "", "EventChapter");
}

void UI_EventChapterCard::EnterChapter() {
  ChapterManager::Instance().SetChapter(chapter);
  // The window is given its chapter id before it opens, so it does not come up with the id of an
  // earlier event.
  ViewController::Instance().GetInjectionInstance<UI_ConfirmFightWindow>()->chapterId = chapter->GetID();
  UIManager::ShowOverlay(ViewPages::ConfirmFight);
}

// Only shows the details. Unlike EnterChapter, it leaves ChapterManager's chapter alone.
void UI_EventChapterCard::EnterChapterInfo() {
  ViewController::Instance().GetInjectionInstance<UI_EventInfoDialog>()->SetEventChapter(chapter);
  UIManager::ShowOverlay(ViewPages::EventInfoDialog);
}

void UI_EventChapterCardList::Describe(Type<UI_EventChapterCardList>& t) {
  t.Base<ViewElementLifeCycle>()
      .Field("cardTemplate", &UI_EventChapterCardList::cardTemplate)
      .Field("container", &UI_EventChapterCardList::container);
}

void UI_EventChapterCardList::Init() {
  // std::exchange returns the old flag, so the first call goes on and later ones stop here. A
  // second pass would make the cards again and add the page listener once more.
  if (std::exchange(isInit, true)) return;
  // The number of cards is fixed here by the chapters known at the first call. FreshCards relies
  // on the group being no smaller later, as at() throws past its end.
  cards.resize(ChapterManager::Instance().GetEventChapterGroup().size());
  for (Ref<UI_EventChapterCard>& card : cards) card = Instantiate(*cardTemplate, container.Get());
  // Keys bought there change what can be played.
  ViewController::Instance().OnOverlayPageLeave.Add(this, [this](const ViewController::ViewPageEventArgs& args) {
    if (args.currentViewPage->name == ViewPages::PurchaseChestUnlockPack) FreshCards();
  });
}

void UI_EventChapterCardList::FreshCards() {
  // This is a copy, so sorting it does not disturb the order kept by ChapterManager.
  auto chapters = ChapterManager::Instance().GetEventChapterGroup();
  std::ranges::stable_sort(chapters, {}, [](const std::shared_ptr<IEventChapterData>& chapter) {
    // False sorts before true, hence the negations. Playable and unlocked chapters give (false,
    // false) and lead, then come playable but locked ones, then unlocked ones that cannot be
    // played, then the rest. The stable sort keeps ties in the manager's order.
    return std::pair(!PlayCountOf(*chapter).GetIsPlayable(), !IsUnlocked(*chapter));
  });
  for (size_t i = 0; i < cards.size(); ++i) {
    // Bind comes first, since FreshUI draws whatever chapter the card holds.
    cards[i]->Bind(chapters.at(i));
    cards[i]->FreshUI();
  }
}

void UI_EventChapterCardList::OnBeforeShow() {
  Init();
  ChapterPrizeSystem::Instance().RefreshChapterPrizeStatus();
}

void UI_EventChapterCardList::OnBeforeLeave() {
  // The cards were shown one by one through their own view elements, so each is told to leave
  // along with the list.
  for (const Ref<UI_EventChapterCard>& card : cards) card->Element().OnLeave(false);
}

}  // namespace lf
