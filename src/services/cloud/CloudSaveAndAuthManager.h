// Signs the player in and copies the save to and from the cloud.
#pragma once

#include <optional>
#include <string>

#include "foundation/SceneSingleton.h"

namespace lf {

// TODO: sign-in, upload and download.
class CloudSaveAndAuthManager : public SceneSingleton<CloudSaveAndAuthManager> {
 public:
  std::optional<std::string> signedInUser;

  void Init() {}
  bool ShowStoreHint() const { return false; }
  void SetStoreHintDisable() {}
  // TODO: invite the player to sign in, and wait for the answer.
  Routine nCloudSaveHint() { return {}; }
};

}  // namespace lf
