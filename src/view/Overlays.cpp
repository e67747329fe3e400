/*
 * Turns each show, replay and leave into a routine that waits for the overlay to stop moving,
 * looks at what is up by then, and sends the request to the controller. Send keeps the handle of
 * that routine by page name, so a new request stops the one still waiting for the same page, while
 * other pages go on undisturbed.
 */
#include "view/Overlays.h"

#include <map>

#include "engine/core/PerGame.h"
#include "view/ViewController.h"

namespace lf::Overlays {
namespace {

struct Requests {
  RoutineHandle waiting;
  // The controller knows nothing of a show during its first frame.
  RoutineHandle lastShow;
};

struct RequestsByPage : std::map<std::string, Requests> {};

Requests& RequestsFor(std::string_view page) { return PerGame<RequestsByPage>()[std::string(page)]; }

Routine ShowWhenStill(std::string page, bool replay, Callback<> onComplete) {
  const ViewController& pages = ViewController::Instance();
  co_await While([&] { return pages.IsOverlayTransition(page); });
  if (!replay && (pages.IsOverPageLive(page) || RequestsFor(page).lastShow.IsRunning())) co_return;
  OverlayPageChanger& request = ViewController::OverlayPageChanger().SetPage(page).SetReplayWhileSamePage(replay);
  // Set only when given, since OnComplete, even with an empty callback, replaces the completion
  // that returns the request to its pool.
  if (onComplete) request.OnComplete(std::move(onComplete));
  RequestsFor(page).lastShow = request.Show();
}

Routine LeaveWhenStill(std::string page) {
  const ViewController& pages = ViewController::Instance();
  // Without the first test, a leave sent in the show's first frame would find no overlay and end,
  // and the overlay would stay up.
  co_await While([&] {
    return RequestsFor(page).lastShow.IsRunning() || (pages.IsOverPageLive(page) && pages.IsOverlayTransition(page));
  });
  if (pages.IsOverPageLive(page)) ViewController::OverlayPageChanger().SetPage(page).Leave();
}

void Send(std::string_view page, Routine request) {
  RequestsFor(page).waiting.Stop();
  const RoutineHandle started = ViewController::Instance().StartRoutine(std::move(request));
  // A request that went out at once may have set off another, which is then the one that waits.
  if (started) RequestsFor(page).waiting = started;
}

}  // namespace

void Show(std::string_view page) { Send(page, ShowWhenStill(std::string(page), false, {})); }

void Replay(std::string_view page, Callback<> onComplete) {
  Send(page, ShowWhenStill(std::string(page), true, std::move(onComplete)));
}

void Leave(std::string_view page) { Send(page, LeaveWhenStill(std::string(page))); }

}  // namespace lf::Overlays
