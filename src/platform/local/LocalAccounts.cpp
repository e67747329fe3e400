// The stand-ins of the backend's accounts and of the three sign-in providers. Each provider knows one test identity.
#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Files.h"
#include "engine/text/Localization.h"
#include "platform/Accounts.h"
#include "platform/local/LocalCloud.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

// It takes the place of a token, and is no secret.
constexpr const char* kTestIdentity = "test-player";

// Keeps two files: the table in the cloud folder says which user owns each provider's identity,
// and the session file holds the signed-in user's id. Signing in and linking run through Serve,
// which answers later; signing out takes effect at once.
class LocalAccounts : public Accounts, StandIn {
 public:
  LocalAccounts() : StandIn("accounts") {
    try {
      // The session file holds only an id, so the table must still know it. An id without a
      // provider leaves nobody signed in, as does a missing file or a read error.
      if (const auto id = Files::Read(SessionPath(), BoundedJson::kMaxBytes)) user = FindUser(ReadTable(), *id);
    } catch (const std::exception& error) {
      Log::Warning("[Accounts] Cannot restore the sign-in: {}", error.what());
    }
  }

  std::optional<AccountUser> CurrentUser() const override { return user; }

  void SignInWithCredential(Credential credential, Callback<Answer> onAnswer) override {
    // Of the credential only the provider's id counts; its token is not looked at.
    Serve("sign in with " + credential.providerId, onAnswer, [=, this] { SignIn(credential.providerId); });
  }

  void LinkWithCredential(Credential credential, Callback<Answer> onAnswer) override {
    Serve("link " + credential.providerId, onAnswer, [=, this] { Link(credential.providerId); });
  }

  void SignInWithProvider(OAuthRequest request, Callback<Answer> onAnswer) override {
    SignInWithCredential({request.providerId, kTestIdentity}, onAnswer);
  }

  // A session file that cannot be removed signs the player in again at the next start.
  void SignOut() override {
    Record("sign out");
    try {
      Files::Remove(SessionPath());
    } catch (const FileError& error) {
      Log::Warning("[Accounts] Cannot forget the sign-in: {}", error.what());
    }
    // Cleared before the event, so that a listener that asks for CurrentUser finds nobody.
    user.reset();
    stateChanged.Invoke();
  }

 private:
  // The user that each provider's identity belongs to.
  using Table = std::map<std::string, std::string>;

  static std::string SessionPath() { return FilePath("signed_in_user.txt"); }
  static std::string TablePath() { return LocalCloudFolder() + "/accounts.json"; }
  static Table ReadTable() {
    // Without a file the table is empty. A malformed one throws, which Serve turns into an error
    // answer.
    return BoundedJson::Parse(Files::Read(TablePath(), BoundedJson::kMaxBytes).value_or("{}")).get<Table>();
  }

  // A user exists only through the table: with {"a": "u1", "b": "u1", "c": "u2"}, "u1" has the
  // providers a and b, and "u3" is no user.
  static std::optional<AccountUser> FindUser(const Table& table, const std::string& id) {
    AccountUser found{id, "Test player", {}};
    for (const auto& [providerId, userId] : table) {
      if (userId == id) found.providerIds.push_back(providerId);
    }
    return found.providerIds.empty() ? std::nullopt : std::optional(found);
  }

  // Gives the provider's identity to that user, unless it has an owner already. Answers with the owner.
  static AccountUser Claim(const std::string& providerId, const std::string& userId) {
    Table table = ReadTable();
    // try_emplace leaves an existing entry alone, so an identity keeps its first owner and the
    // file is written only for a new one.
    const auto [entry, isNew] = table.try_emplace(providerId, userId);
    if (isNew) Files::WriteAtomic(TablePath(), nlohmann::json(table).dump(2));
    return FindUser(table, entry->second).value();
  }

  void SignIn(const std::string& providerId) {
    // The id made from the hash counts only at the identity's first use. If the identity was
    // linked to another user before, Claim answers with that user, and the player is signed in as
    // them.
    const AccountUser owner = Claim(providerId, Format("test{:016x}", std::hash<std::string>()(providerId)));
    // Written before the user changes: if it throws, the previous user stays and no event is sent.
    Files::WriteAtomic(SessionPath(), owner.id);
    user = owner;
    stateChanged.Invoke();
  }

  void Link(const std::string& providerId) {
    if (!user) Throw("nobody is signed in");
    const AccountUser owner = Claim(providerId, user->id);
    // Linking again to the same user succeeds; only a different owner is refused, and the table is
    // then unchanged.
    if (owner.id != user->id) Throw("the account belongs to another user");
    // Taken anew for its longer provider list. The id is the same, so the session file stays
    // valid.
    user = owner;
  }

  void Serve(const std::string& call, Callback<Answer> onAnswer, std::function<void()> operation) {
    Record(call);
    Later([=, this] {
      // Read when the answer is due, not at the call, and it wins over failing and being offline.
      if (Settings::GetBool(SettingKey("cancel"))) return onAnswer({RequestOutcome::Canceled});
      try {
        ThrowIfFailing();
        if (IsOffline()) Throw("the service is offline");
        operation();
        StandInScreen::Get().ShowToast(Localization::Translate("StandIn/TestAccount"));
        onAnswer({RequestOutcome::Completed, user.value()});
      } catch (const std::exception& error) {
        onAnswer({.error = error.what()});
      }
    });
  }

  std::optional<AccountUser> user;
};

class LocalProvider : public StandIn {
 protected:
  using StandIn::StandIn;
  using TokenAnswer = SignInAnswer<std::string>;

  void RequestToken(Callback<TokenAnswer> onAnswer) const {
    Record("sign in");
    Later([this, onAnswer] {
      if (Settings::GetBool(SettingKey("cancel"))) return onAnswer({RequestOutcome::Canceled});
      onAnswer(IsWorking() ? TokenAnswer{RequestOutcome::Completed, kTestIdentity} : TokenAnswer{});
    });
  }
};

class LocalFacebookSignIn : public FacebookSignIn, LocalProvider {
 public:
  LocalFacebookSignIn() : LocalProvider("facebookSignIn") {}

  void LogInWithReadPermissions(std::vector<std::string>, Callback<> onAnswer) override {
    RequestToken({this, [this, onAnswer](TokenAnswer answer) {
                    // Stored first, because onAnswer carries nothing: the caller learns the result
                    // from IsLoggedIn and AccessToken. A cancelled or failed try overwrites an
                    // earlier token too.
                    token = answer.value;
                    onAnswer();
                  }});
  }
  bool IsLoggedIn() const override { return !token.empty(); }
  std::string AccessToken() const override { return token; }

 private:
  std::string token;
};

class LocalGoogleSignIn : public GoogleSignIn, LocalProvider {
 public:
  LocalGoogleSignIn() : LocalProvider("googleSignIn") {}

  void Configure(Configuration) override { Record("configure"); }
  void SignIn(Callback<TokenAnswer> onAnswer) override { RequestToken(onAnswer); }
};

class LocalAppleSignIn : public AppleSignIn, LocalProvider {
 public:
  LocalAppleSignIn() : LocalProvider("appleSignIn") {}

  // Only a report: SignInWithEmailAndName answers even where this is false.
  bool IsSupported() const override { return Settings::GetBool(SettingKey("native")); }
  void SignInWithEmailAndName(Callback<TokenAnswer> onAnswer) override { RequestToken(onAnswer); }
};

}  // namespace

std::unique_ptr<Accounts> Accounts::Create() { return std::make_unique<LocalAccounts>(); }
std::unique_ptr<FacebookSignIn> FacebookSignIn::Create() { return std::make_unique<LocalFacebookSignIn>(); }
std::unique_ptr<GoogleSignIn> GoogleSignIn::Create() { return std::make_unique<LocalGoogleSignIn>(); }
std::unique_ptr<AppleSignIn> AppleSignIn::Create() { return std::make_unique<LocalAppleSignIn>(); }

}  // namespace lf
