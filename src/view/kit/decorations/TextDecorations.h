// Small components that fill, frame or follow a text.
#pragma once

#include <string>
#include <vector>

#include "foundation/TransformCacheBase.h"

namespace lf {

class Localize;
class WorldText;

// The title and the body of a box.
class UI_TitleContentTextBinder : public Component {
 public:
  Ref<Localize> titleLocalize;
  Ref<Localize> contentLocalize;

  static void Describe(Type<UI_TitleContentTextBinder>& t);

  void SetText(const std::string& title, const std::string& content);
  // `defaultText` stands in for an empty text.
  void SetTitle(const std::string& title, const std::string& defaultText = {});
  void SetDes(const std::string& content, const std::string& defaultText = {});
};

// Puts a localised text into the frame that another term gives, such as "- {0} -".
class UI_TextDecorator : public Component {
 public:
  Ref<Localize> targetLocalize;  // leave it empty: only a target that the component finds itself is decorated
  std::string decorateTerm;
  std::vector<std::string> splitStr{"{0}"};

  static void Describe(Type<UI_TextDecorator>& t);

  std::string Suffix() const;
  void GetTarget();
  void OnLanguageChange();

 protected:
  void OnCreated() override { GetTarget(); }
};

// Stretches its object, such as a plate behind a world text, to the width of that text.
class TextLabelSizeChanger : public TransformCacheBase {
 public:
  Ref<WorldText> textLabel;
  float scaleRatio = 1.f;
  float scaleAdditive = 0.5f;

  static void Describe(Type<TextLabelSizeChanger>& t);

  void FitSize();

 protected:
  void OnEnabled() override;

 private:
  RoutineHandle watch;
};

}  // namespace lf
