// The short steps of a stage: a heal, a text, a find, and the book-keeping of event chapters.
#pragma once

#include "stage/StagePatternBase.h"

namespace lf {

class StagePatternRecover : public StagePatternBase {
 public:
  float waitTime = 0.5f;

  static void Describe(Type<StagePatternRecover>& t);
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

class StagePatternText : public StagePatternBase {
 public:
  LF_NESTED_ENUM(TextType, Normal, Warning);

  TextType textType = TextType::Normal;
  std::string text;  // shown as it is, not translated
  Vec3 during{0.f};  // seconds to come in, to stay and to go

  static void Describe(Type<StagePatternText>& t);
  bool IsDataValid() const override { return !text.empty(); }
  void SetText(std::string newText, TextType newTextType, Vec3 newDuring);

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// In the carnival, counts the node's remaining time over into score.
class StagePatternTimeConvert : public StagePatternBase {
 public:
  Vec3 during{1.f, 1.f, 0.f};  // seconds to count, and to hold the result

  static void Describe(Type<StagePatternTimeConvert>& t);
  bool IsDataValid() const override { return during.x >= 0.f && during.y >= 0.f; }

  // 75.5 gives 01:15.500.
  static std::string TimeText(float seconds);

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// A chest that is granted with the run's result.
class StagePatternFoundOwnedChest : public StagePatternBase {
 public:
  std::string chestSettingId;

  static void Describe(Type<StagePatternFoundOwnedChest>& t);
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// From here on, a lost chest may be offered at home.
class StagePatternFoundRedeemeChest : public StagePatternBase {
 public:
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

// Spends one of the event chapter's plays, once in a run.
class StagePatternSpendEventPlayTime : public StagePatternBase {
 public:
  bool IsDataValid() const override { return true; }

 protected:
  Routine GetEnumerator(NodeStage& node) override;
};

}  // namespace lf
