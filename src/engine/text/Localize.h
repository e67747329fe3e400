// Shows a term on the Text or WorldText of the same object, in the player's language.
#pragma once

#include <concepts>
#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Localization.h"

namespace lf {

// The values for the placeholders of the Localize on the same object.
class LocalizeParams : public Component {
 public:
  static void Describe(Type<LocalizeParams>& t);

  const TextParameters& Parameters() const { return parameters; }
  // Empty when it is not set.
  std::string GetParameter(std::string_view name) const;
  // Shows at once.
  void SetParameter(std::string_view name, std::string value);
  void SetParameter(std::string_view name, std::integral auto value) { SetParameter(name, std::to_string(value)); }

 private:
  TextParameters parameters;
};

class Localize : public Component {
 public:
  // Put around the translation as they are, from the next Refresh on.
  std::string prefix;
  std::string suffix;
  // Raised at each Refresh with the filled translation, which a listener may rewrite. Prefix and suffix come after.
  Event<std::string&> localized;

  static void Describe(Type<Localize>& t);

  const std::string& Term() const { return term; }
  // Shows at once. Until it has a term, the component leaves the label's text alone.
  void SetTerm(std::string newTerm);
  // Adds the LocalizeParams if the object has none.
  void SetParameter(std::string_view name, std::string value);
  void SetParameter(std::string_view name, std::integral auto value) { SetParameter(name, std::to_string(value)); }

  void Refresh();

 protected:
  void OnEnabled() override { Refresh(); }
  // For the listeners that were created after this was enabled.
  void OnStarted() override { Refresh(); }

 private:
  void Show(std::string_view text) const;

  std::string term;
  bool isRefreshing = false;
};

}  // namespace lf
