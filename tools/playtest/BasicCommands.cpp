/*
 * Turns the words of a script line into touches, waits and checks on the running game. Each
 * handler takes its arguments from the front of the line, mostly acts through Playtest, and throws
 * when a check fails. Commands that tap or hold a control by name first resolve it to a single
 * point, while `press`, `move` and `drag` read coordinates. The table at the end registers them
 * all during static initialisation, so RunLine can find them by name.
 */
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Sight.h"
#include "playtest/Texts.h"
#include "view/ViewController.h"

namespace lf {
namespace {

constexpr float kDefaultPatience = 60.f;

// Insists on exactly one match, so an ambiguous name stops the script instead of tapping whichever
// control came first. With three or more matches the message names just the first two.
Vec2 PointOfOnlyControl(const std::string& name) {
  const std::vector<Control> controls = TappableControls(name);
  if (controls.empty()) Throw("no control {} can be tapped: it is missing, hidden, covered or disabled", name);
  if (controls.size() > 1) Throw("{} could be {} or {}", name, controls[0].path, controls[1].path);
  return controls.front().point;
}

void Tap(Playtest& game, Arguments& arguments) { game.Tap(PointOfOnlyControl(arguments.Text())); }

// The pointer stays down on the control until `release`, as for a long press.
void Hold(Playtest& game, Arguments& arguments) { game.Press(PointOfOnlyControl(arguments.Text())); }

// The points are read in separate statements because the order in which call arguments are
// evaluated is unspecified. `drag 0.1 0.5 0.9 0.5` goes from (0.1, 0.5) to (0.9, 0.5), with 0.3 as
// the optional last number.
void Drag(Playtest& game, Arguments& arguments) {
  const Vec2 from = arguments.Point();
  const Vec2 to = arguments.Point();
  game.Drag(from, to, arguments.NumberOr(0.3f));
}

// Word leaves room for a patience after the name: `until Mail 5` passes 5, and `until Mail` passes
// 60. A name with blanks needs double quotes.
void UntilPage(Playtest& game, Arguments& arguments) {
  const std::string page = arguments.Word();
  game.RunUntil([&] { return IsUpAndStill(page); }, arguments.NumberOr(kDefaultPatience), "showing " + page);
}

void UntilText(Playtest& game, Arguments& arguments) {
  const std::string text = arguments.Word();
  game.RunUntil([&] { return IsTextVisible(text); }, arguments.NumberOr(kDefaultPatience),
                Format("seeing \"{}\"", text));
}

void UntilControl(Playtest& game, Arguments& arguments) {
  const std::string name = arguments.Word();
  game.RunUntil([&] { return !TappableControls(name).empty(); }, arguments.NumberOr(kDefaultPatience),
                "reaching " + name);
}

void UntilLog(Playtest& game, Arguments& arguments) {
  const std::string text = arguments.Word();
  game.RunUntil([&] { return game.ConsumeLogUpTo(text); }, arguments.NumberOr(kDefaultPatience),
                Format("logging \"{}\"", text));
}

// Text takes the whole line, so a phrase needs no quotes, and quotes would be looked for as part
// of it. No frame is run here; `until-text` is the one that waits.
void Expect(Playtest&, Arguments& arguments) {
  if (const std::string text = arguments.Text(); !IsTextVisible(text)) Throw("\"{}\" is not on the screen", text);
}

void ExpectNo(Playtest&, Arguments& arguments) {
  if (const std::string text = arguments.Text(); IsTextVisible(text)) Throw("\"{}\" is on the screen", text);
}

// Some events show nothing that lasts, such as a ram far below or a coin landing in the counter, but each has its
// sound. Each name must have been asked for since the game started.
void ExpectSound(Playtest&, Arguments& arguments) {
  // The body runs before the test, so a bare `expect-sound` throws for its missing argument
  // instead of passing.
  do {
    const std::string name = arguments.Word();
    if (Mixer::Get().PlayCount(SoundId::Of(name)) == 0) Throw("\"{}\" has not been heard", name);
  } while (!arguments.IsEmpty());
}

// The player puts the device aside and comes back.
void Skip(Playtest& game, Arguments& arguments) {
  Application::SetFocus(false);
  Application::SetPaused(true);
  // The clock jumps while the game is paused and out of focus, so the time has already passed when
  // it resumes. `skip 0.05` is three minutes.
  Clock::Skip(TimeSpan::FromHours(arguments.Number()));
  Application::SetPaused(false);
  Application::SetFocus(true);
  game.RunFrame();
}

void Setting(Playtest& game, Arguments& arguments) {
  std::string key = arguments.Word();
  game.OverrideSetting(std::move(key), arguments.Text());
}

void Monkey(Playtest& game, Arguments& arguments) {
  // Its own sequence, so that it does not change what the game draws.
  RandomStream chance(RandomStream(Random::Stream()).Next());
  const auto anywhere = [&] { return Vec2{chance.Value(), chance.Value()}; };

  // Counts down by measured time, so what the taps and drags take is included and the last action
  // may overrun.
  for (double left = arguments.Number(); left > 0.0;) {
    const double start = Time::UnscaledNow();
    const float roll = chance.Value();
    const std::vector<Control> controls = TappableControls();
    // With no control to tap, a roll under 0.65 falls through to the next branch and taps
    // anywhere.
    if (roll < 0.65f && !controls.empty()) {
      game.Tap(controls[chance.Range(0, static_cast<int>(controls.size()))].point);
    } else if (roll < 0.75f) {
      game.Tap(anywhere());
    } else if (roll < 0.95f) {
      const Vec2 from = anywhere();
      game.Drag(from, anywhere(), chance.Range(0.05f, 0.6f));
    } else {
      game.Back();
    }
    // Multiplying two draws favours short pauses: 0.5 and 0.5 give 0.25 s.
    game.RunSeconds(chance.Value() * chance.Value());
    // Charged before a possible restart, so the time a restart takes does not count.
    left -= Time::UnscaledNow() - start;
    if (Application::IsQuitRequested()) game.Restart();
  }
}

void Shot(Playtest& game, Arguments& arguments) {
  const std::string file = arguments.Text();
  if (IsProofreading()) return ProofreadScreen(game, file);
  Graphics::Get().CaptureScreen().WritePng(file);
}

const RegisterCommands registered{
    {"wait", [](Playtest& game, Arguments& arguments) { game.RunSeconds(arguments.Number()); }},
    {"until", UntilPage},
    {"until-text", UntilText},
    {"until-control", UntilControl},
    {"until-log", UntilLog},
    {"tap", Tap},
    {"hold", Hold},
    {"press", [](Playtest& game, Arguments& arguments) { game.Press(arguments.Point()); }},
    {"move", [](Playtest& game, Arguments& arguments) { game.Move(arguments.Point()); }},
    {"release", [](Playtest& game, Arguments&) { game.Release(); }},
    {"drag", Drag},
    {"back", [](Playtest& game, Arguments&) { game.Back(); }},
    {"type",
     [](Playtest& game, Arguments& arguments) {
       // The frame that follows lets the game receive the text before the next command.
       Input::PostText(arguments.Text());
       game.RunFrame();
     }},
    {"look", [](Playtest&, Arguments&) { std::puts(DescribeScreen().c_str()); }},
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"expect-sound", ExpectSound},
    {"shot", Shot},
    {"skip", Skip},
    {"expect-quit",
     [](Playtest&, Arguments&) {
       if (!Application::IsQuitRequested()) Throw("the game has not quit");
     }},
    {"restart", [](Playtest& game, Arguments&) { game.Restart(); }},
    {"setting", Setting},
    {"tolerate", [](Playtest& game, Arguments& arguments) { game.Tolerate(arguments.Text()); }},
    {"monkey", Monkey},
};

}  // namespace
}  // namespace lf
