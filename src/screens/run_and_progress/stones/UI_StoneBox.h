// One stone's tile.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace lf {

class HapticButton;
class Image;
class StoneStatus;

// TODO: the rank colours, the level tab, the hints, the shard bar and the tile's own click.
class UI_StoneBox : public Component {
 public:
  Ref<Image> piece;
  Ref<HapticButton> hapticButton;
  bool showAromor = true;
  bool showLevel = true;
  bool showNotifyHint = true;
  bool forceShowEquipHint = false;
  bool isOwnedHint = false;
  Callback<> overrideClickAction;

  static void Describe(Type<UI_StoneBox>& t);

  void SetStone(std::shared_ptr<StoneStatus> stone);
};

}  // namespace lf
