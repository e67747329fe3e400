// The backend's user accounts, and the outside providers that vouch for a player. They may answer on worker threads.
#pragma once

#include <optional>
#include <vector>

#include "platform/Backend.h"

namespace lf {

struct AccountUser {
  std::string id;
  std::string displayName;
  std::vector<std::string> providerIds;
};

// The answer to a request that may fail, or be cancelled by the player.
template <class Value>
struct SignInAnswer {
  RequestOutcome outcome = RequestOutcome::Faulted;
  Value value = {};
  std::string error = {};
};

class Accounts {
 public:
  struct Credential {
    std::string providerId;
    std::string token;
  };
  struct OAuthRequest {
    std::string providerId;
    std::vector<std::string> scopes;
    std::map<std::string, std::string> parameters;
  };
  using Answer = SignInAnswer<AccountUser>;

  static std::unique_ptr<Accounts> Create();
  virtual ~Accounts() = default;

  // Kept across launches.
  virtual std::optional<AccountUser> CurrentUser() const = 0;
  virtual void SignInWithCredential(Credential credential, Callback<Answer> onAnswer) = 0;
  // Adds a provider to the current user. Fails when its account belongs to another user.
  virtual void LinkWithCredential(Credential credential, Callback<Answer> onAnswer) = 0;
  virtual void SignInWithProvider(OAuthRequest request, Callback<Answer> onAnswer) = 0;
  virtual void SignOut() = 0;

  // Raised before the answer to the sign-in that caused it.
  Event<> stateChanged;
};

// Needs an initialised SocialNetwork.
class FacebookSignIn {
 public:
  static std::unique_ptr<FacebookSignIn> Create();
  virtual ~FacebookSignIn() = default;

  virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback<> onAnswer) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
};

class GoogleSignIn {
 public:
  struct Configuration {
    bool requestEmail = false;
    bool requestIdToken = false;
    std::string webClientId;
  };

  static std::unique_ptr<GoogleSignIn> Create();
  virtual ~GoogleSignIn() = default;

  // Once, before the first sign-in.
  virtual void Configure(Configuration configuration) = 0;
  // Gives the id token.
  virtual void SignIn(Callback<SignInAnswer<std::string>> onAnswer) = 0;
};

class AppleSignIn {
 public:
  static std::unique_ptr<AppleSignIn> Create();
  virtual ~AppleSignIn() = default;

  // Only on the provider's own phones.
  virtual bool IsSupported() const = 0;
  // Gives the bytes of the identity token.
  virtual void SignInWithEmailAndName(Callback<SignInAnswer<std::string>> onAnswer) = 0;
};

}  // namespace lf
