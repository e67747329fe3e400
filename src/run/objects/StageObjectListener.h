// Components that give a stage object more behaviour without a class of its own. They sit on the object itself and are
// told of the turning points of its life.
#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "foundation/TransformCacheBase.h"

namespace lf {

class StageObject;

LF_ENUM(IStageObjectListenerTriggersType, OnAfterInit, OnEnterAttackLine, OnLeaveAttackLine, OnAfterAttack,
        OnBeforeDied, OnAfterGetAttack, OnAfterPick);

class IStageObjectListener {
 public:
  virtual ~IStageObjectListener() = default;

  // `value` is the damage for OnAfterAttack and OnAfterGetAttack, and none otherwise.
  virtual void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType triggerType,
                                             std::optional<float> value) = 0;
};

class StageObjectListenerBase : public TransformCacheBase, public IStageObjectListener {
 public:
  void On_StageObjectListenerTrigger(IStageObjectListenerTriggersType, std::optional<float>) override {}

 protected:
  StageObject& GetStageObject();

 private:
  Ref<StageObject> _stageObject;
};

}  // namespace lf
