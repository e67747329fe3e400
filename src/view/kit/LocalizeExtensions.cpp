/*
 * Passes a finished text through the Param term as the parameter of that name.
 */
#include "view/kit/LocalizeExtensions.h"

#include "engine/text/Localize.h"

namespace lf {

void LocalizeExtensions::SetText(Localize& localize, std::string text) {
  localize.SetTerm("Param");
  localize.SetParameter("Param", std::move(text));
}

}  // namespace lf
