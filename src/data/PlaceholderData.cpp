#include "data/PlaceholderData.h"

#include "engine/reflect/Type.h"

namespace lf {
namespace {

const RegisterTypes<MonsterData, AreaData, ActionData> registered;

}  // namespace

void MonsterData::Describe(Type<MonsterData>& t) {
  t.Field("monsterName", &MonsterData::monsterName)
      .Field("monsterDescription", &MonsterData::monsterDescription)
      .Field("hp", &MonsterData::hp)
      .Field("atk", &MonsterData::atk);
}

void AreaData::Describe(Type<AreaData>& t) {
  t.Field("areaName", &AreaData::areaName).Field("monsterDatas", &AreaData::monsterDatas);
}

void ActionData::Describe(Type<ActionData>& t) {
  t.Base<DataGroup>().Field("speaker", &ActionData::speaker).Field("speakContent", &ActionData::speakContent);
}

}  // namespace lf
