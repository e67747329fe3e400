// Showing a ready-made text on a label that is otherwise driven by terms.
#pragma once

#include <string>

namespace lf {

class Localize;

namespace LocalizeExtensions {

// A text that is itself a term shows as its translation.
void SetText(Localize& localize, std::string text);

}  // namespace LocalizeExtensions
}  // namespace lf
