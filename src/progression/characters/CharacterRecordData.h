// The player's progress on one character. GameDataManager loads and saves it.
#pragma once

#include <string>

namespace lf {

template <class T>
class Type;

struct CharacterRecordData {
  std::string id;
  int level = 1;
  int exp = 0;

  static void Describe(Type<CharacterRecordData>& t);

  // For a chapter that lends the player a character. It is not saved.
  static CharacterRecordData GetCustom(std::string id, int level) { return {std::move(id), level}; }
};

}  // namespace lf
