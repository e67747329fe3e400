/*
 * Builds the controller from a node and the chain of bases it names. Layers are read from the
 * deepest base up to the node itself, so what a nearer layer writes wins. All states are made
 * before any transition is read, because a transition keeps its target as an index and may name a
 * state written later. Parameters need no declaration: a name first met in a condition gets the
 * next index.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace lf {
namespace {

constexpr size_t kMostBases = 16;

// The node and its bases, the deepest base first.
std::vector<ContentNode> LayersOf(const ContentNode& node) {
  std::vector<ContentNode> layers{node};
  while (const std::optional<ContentNode> base = layers.front().Find("base")) {
    // A chain of 16 bases is still read; a 17th fails, which is also what ends a circle.
    if (layers.size() > kMostBases) base->Fail("the bases go round in a circle");
    layers.insert(layers.begin(), AnimationFile(*base));
  }
  return layers;
}

// A state replaces the one of its name in a base.
std::vector<std::pair<std::string, ContentNode>> StatesOf(const std::vector<ContentNode>& layers) {
  std::vector<std::pair<std::string, ContentNode>> states;
  for (const ContentNode& layer : layers) {
    if (!layer.Find("states")) continue;
    for (const auto& state : layer["states"].Entries()) {
      // The replacement is whole and keeps its place: a base with A and B under a layer with B and
      // C gives A, B, C, with B as the layer wrote it.
      const auto same =
          std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.first == state.first; });
      (same != states.end() ? *same : states.emplace_back()) = state;
    }
  }
  return states;
}

std::string_view Trimmed(std::string_view text) {
  // Text of spaces alone ends up empty here, and then npos + 1 is 0 below, so the result is empty
  // too.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(' ')));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

AnimatorController::AnimatorController(const ContentNode& node) {
  const std::vector<ContentNode> layers = LayersOf(node);
  // The nearest layer's fade also serves inherited states: with 0.1 in the base and 0.3 in the
  // node, a base state without its own fade gets 0.3.
  float fade = 0.f;
  for (const ContentNode& layer : layers) {
    layer.AllowKeys({"base", "start", "fade", "any", "always", "states"});
    if (const auto written = layer.Find("fade")) fade = written->AsFloat();
    if (const auto written = layer.Find("always")) always = Clip::Read(*written);
  }

  const auto written = StatesOf(layers);
  if (written.empty() && always.tracks.empty()) node.Fail("an animator needs \"states\" or \"always\"");
  for (const auto& [name, state] : written) {
    const std::optional<ContentNode> ownFade = state.Find("fade");
    states.push_back({name, Clip::Read(state, {"on", "fade"}), ownFade ? ownFade->AsFloat() : fade, {}});
    states.back().clip.name = "Clip_" + name;
  }
  for (size_t i = 0; i < written.size(); ++i) ReadTransitions(written[i].second.Find("on"), states[i].transitions);
  // With "always" alone, one nameless state keeps `start` a valid index.
  if (states.empty()) states.emplace_back();
  // The nearest layer goes first, since the animator takes the first transition that holds.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) ReadTransitions(layer->Find("any"), fromAnyState);
  for (const ContentNode& layer : layers) {
    if (const auto first = layer.Find("start")) start = StateNamedBy(*first);
  }
}

std::shared_ptr<AnimatorController> AnimatorController::ReadShared(const ContentNode& node) {
  return ReadSharedAnimation<AnimatorController>(node);
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
  const auto found = std::find_if(states.begin(), states.end(), [&](const State& state) { return state.name == name; });
  return found != states.end() ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::find(parameters.begin(), parameters.end(), name);
  return found != parameters.end() ? std::optional<size_t>(found - parameters.begin()) : std::nullopt;
}

size_t AnimatorController::StateNamedBy(const ContentNode& node) const {
  const std::optional<size_t> state = FindState(node.AsString());
  if (!state) node.Fail(Format("there is no state \"{}\"", node.AsString()));
  return *state;
}

void AnimatorController::ReadTransitions(const std::optional<ContentNode>& node, std::vector<Transition>& transitions) {
  if (!node) return;
  for (const auto& [terms, target] : node->Entries()) {
    Transition transition;
    transition.target = StateNamedBy(target);
    // "hit & !dead" is cut at 4 into "hit " and " !dead"; the second search finds no "&", which
    // ends the loop after that term.
    for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
      to = terms.find('&', from);
      AddCondition(Trimmed(std::string_view(terms).substr(from, to - from)), transition, target);
    }
    transitions.push_back(std::move(transition));
  }
}

void AnimatorController::AddCondition(std::string_view term, Transition& transition, const ContentNode& where) {
  if (term == "end") {
    transition.waitsForEnd = true;
    return;
  }
  const bool wanted = !term.starts_with('!');
  const std::string_view name = term.substr(wanted ? 0 : 1);
  if (name.empty() || name == "end" || name.find_first_of(" !|,") != std::string_view::npos) {
    where.Fail("a condition is \"end\", a name or \"!name\", or several of these joined by \"&\"");
  }
  // One name shares one index across all transitions, so setting it once reaches each condition
  // that uses it.
  if (!FindParameter(name)) parameters.emplace_back(name);
  transition.conditions.push_back({*FindParameter(name), wanted});
}

}  // namespace lf
