#include "app/tutorial/TutorialManager.h"

#include "persistence/PrefsMapper.h"
#include "progression/chapters/ChapterManager.h"

namespace lf {
namespace {

const RegisterTypes<TutorialManager> registered;

struct TutorialChapter {
  const char* id;
  TutorialFlag entered;
  TutorialFlag complete;
};

constexpr TutorialChapter kTutorialChapters[] = {
    {"CH00_01", TutorialFlag::EnteredCH00_01, TutorialFlag::Chapter00_01Complete},
    {"CH00_02", TutorialFlag::EnteredCH00_02, TutorialFlag::Chapter00_02Complete},
    {"CH00_03", TutorialFlag::EnteredCH00_03, TutorialFlag::Chapter00_03Complete},
};

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& t) {
  t.Stored("TutorialFlagRecord", &TutorialManager::TutorialFlagRecord);
}

void TutorialManager::Init() {
  if (isInit) return;
  PrefsMapper::Load(*this);
  tutorialFlag = GetRecord();
  Log::Info("TutorialManager Init");
  isInit = true;
}

TutorialFlag TutorialManager::GetRecord() const {
  TutorialFlag flags = TutorialFlag::None;
  for (const int value : TutorialFlagRecord) flags |= static_cast<TutorialFlag>(value);
  Log::Info("{}", flags);
  return flags;
}

void TutorialManager::SetRecord(TutorialFlag flags) {
  TutorialFlagRecord.clear();
  for (const TutorialFlag flag : EnumValues<TutorialFlag>()) {
    if ((flags & flag) != TutorialFlag::None) TutorialFlagRecord.push_back(static_cast<int>(flag));
  }
}

void TutorialManager::SetTutorialFlag(TutorialFlag flag) {
  tutorialFlag |= flag;
  OnTutorialFlagChanged.Invoke(tutorialFlag);
  SetRecord(tutorialFlag);
  PrefsMapper::Save(*this);
}

bool TutorialManager::IsChpaterPassed(TutorialFlag flag) {
  for (const TutorialChapter& chapter : kTutorialChapters) {
    if (chapter.complete == flag) return ChapterManager::Instance().IsChapterPassed(chapter.id);
  }
  Log::Error("TutorialManager.IsChpaterPassed 判斷的參數在預料之外 : {}", flag);
  return false;
}

void TutorialManager::OnEnterChapter(const std::string& chapterId) {
  for (const TutorialChapter& chapter : kTutorialChapters) {
    if (chapter.id == chapterId) SetTutorialFlag(chapter.entered);
  }
}

}  // namespace lf
