// Developer key bindings, in named groups. Managers hand theirs to the CheatManager, which binds none of them: no key
// may change a player's game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/SceneSingleton.h"

namespace lf {

class CheatKeyGroup {
 public:
  // The character on the key, such as 'E'.
  using KeyCode = char;

  struct ActionStruct {
    std::optional<KeyCode> triggerKeyCode;
    Callback<> action;
    std::string description;
  };

  explicit CheatKeyGroup(std::string groupName) : groupName(std::move(groupName)) {}

  const std::string& GroupName() const { return groupName; }
  CheatKeyGroup& RegCheat(std::optional<KeyCode> keyCode, std::string desc, Callback<> act) {
    query.push_back({keyCode, std::move(act), std::move(desc)});
    return *this;
  }

  auto begin() const { return query.begin(); }
  auto end() const { return query.end(); }

 private:
  std::string groupName;
  std::vector<ActionStruct> query;
};

class CheatManager : public SceneSingleton<CheatManager> {
 public:
  static void RegisterCheatGroup(const CheatKeyGroup& /*cheatKeyGroup*/) {}
  static void RegisterCheatGroup(const std::string& /*groupName*/, std::optional<CheatKeyGroup::KeyCode> /*keyCode*/,
                                 const std::string& /*desc*/, const Callback<>& /*act*/) {}
  static void UnregisterCheatGroup(const CheatKeyGroup& /*cheatGroup*/) {}
};

}  // namespace lf
