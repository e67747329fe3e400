/*
 * Keeps a label's text in step with a term, its parameters and the language. Setting a term or
 * parameter leads to Refresh, which translates, lets listeners rewrite the result, adds prefix and
 * suffix and hands it to the TextLabel on the same object.
 */
#include "engine/text/Localize.h"

#include "engine/reflect/Type.h"
#include "engine/text/TextLabel.h"

namespace lf {
namespace {

const RegisterTypes<Localize, LocalizeParams> registered;

}  // namespace

void LocalizeParams::Describe(Type<LocalizeParams>& t) { t.Field("parameters", &LocalizeParams::parameters); }

std::string LocalizeParams::GetParameter(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? std::string() : found->second;
}

void LocalizeParams::SetParameter(std::string_view name, std::string value) {
  parameters.insert_or_assign(std::string(name), std::move(value));
  // The parameters may be set before a Localize exists; it reads them at its own first Refresh.
  if (Localize* localize = GetComponent<Localize>()) localize->Refresh();
}

void Localize::Describe(Type<Localize>& t) {
  t.Field("term", &Localize::term, &Localize::Refresh)
      .Field("prefix", &Localize::prefix, &Localize::Refresh)
      .Field("suffix", &Localize::suffix, &Localize::Refresh)
      .Shorthand("term")
      .Method("SetTerm", &Localize::SetTerm);
}

void Localize::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  // Refresh ignores an empty term, so the old text has to be cleared here.
  if (term.empty()) Show({});
  Refresh();
}

void Localize::SetParameter(std::string_view name, std::string value) {
  Object().GetOrAddComponent<LocalizeParams>()->SetParameter(name, std::move(value));
}

void Localize::Refresh() {
  // A listener of `localized` may set a term or parameter, which leads back here; the flag keeps
  // that from recursing without end.
  if (term.empty() || isRefreshing) return;
  const LocalizeParams* params = GetComponent<LocalizeParams>();
  std::string text = params ? Localization::Translate(term, params->Parameters()) : Localization::Translate(term);
  isRefreshing = true;
  localized.Invoke(text);
  isRefreshing = false;
  Show(prefix + text + suffix);
}

void Localize::Show(std::string_view text) const { Object().RequireComponent<TextLabel>().SetText(text); }

}  // namespace lf
