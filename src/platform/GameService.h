// The phone platform's game service: its own sign-in and its leaderboards.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace lf {

class GameService {
 public:
  enum class PopupPosition { Top, Bottom };

  static std::unique_ptr<GameService> Create();
  virtual ~GameService() = default;

  // With the default client configuration.
  virtual void Initialize() = 0;
  virtual void SetDebugLog(bool isOn) = 0;
  // Makes this the social platform in use; nobody can sign in before.
  virtual void Activate() = 0;

  virtual void Authenticate(Callback<bool> onAnswer) = 0;
  // Whether a local user is signed in.
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;
  virtual void SetPopupPosition(PopupPosition position) = 0;

  virtual void ReportScore(int64_t score, std::string_view leaderboardId, Callback<bool> onAnswer = {}) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace lf
