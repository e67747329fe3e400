// Row types that design tooling can make but the game does not read. They cannot be looked up or listed.
#pragma once

#include "data/QueryableData.h"

namespace lf {

class MonsterData : public QueryableData {
 public:
  std::string monsterName;
  std::string monsterDescription;
  int hp = 0;
  int atk = 0;

  static void Describe(Type<MonsterData>& t);
};

class AreaData : public QueryableData {
 public:
  std::string areaName;
  std::vector<std::shared_ptr<MonsterData>> monsterDatas;

  static void Describe(Type<AreaData>& t);
};

class ActionData : public DataGroup {
 public:
  std::string speaker;
  std::string speakContent;

  static void Describe(Type<ActionData>& t);
  Rows GetData() const override { return IQueryableData::GetData(); }
};

}  // namespace lf
