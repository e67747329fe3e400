/*
 * Makes a script wait until the page or overlay that it names is showing and the pages are still,
 * for 60 seconds unless told otherwise.
 */
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "view/ViewController.h"

namespace lf {
namespace {

bool IsUpAndStill(const std::string& page) {
  const ViewController* pages = ViewController::Existing();
  if (!pages) return false;
  // A misspelt name fails at once instead of using up the wait.
  if (!pages->IsViewPageExsit(page)) Throw("there is no page {}", page);
  return pages->IsStill() && (pages->currentViewPage->name == page || pages->IsOverPageLive(page));
}

void UntilPage(Playtest& game, Arguments& arguments) {
  const std::string page = arguments.Word();
  game.RunUntil([&] { return IsUpAndStill(page); }, arguments.NumberOr(60.f), "showing " + page);
}

const RegisterCommands registered{{"until", UntilPage}};

}  // namespace
}  // namespace lf
