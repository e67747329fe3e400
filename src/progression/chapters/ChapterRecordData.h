// The stages completed in one chapter. Stored under the chapter's id; a run also keeps an unsaved one of its own.
#pragma once

#include <string>
#include <vector>

namespace lf {

template <class T>
class Type;

struct ChapterRecordData {
  std::string id;
  std::vector<std::string> passedStages;  // each once, in the order completed

  static void Describe(Type<ChapterRecordData>& t);

  bool Contains(const std::string& stageId) const;
  // False when it was there already.
  bool Add(const std::string& stageId);
  void Save() const;
};

}  // namespace lf
