// Signing in, and linking further providers to the signed-in user.
#include <algorithm>

#include "engine/app/Settings.h"
#include "engine/text/Localization.h"
#include "foundation/Utility.h"
#include "platform/AnalyticsSinks.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementSystem.h"
#include "services/cloud/CloudSaveAndAuthManager.h"

namespace lf {
namespace {

using Provider = CloudSaveAndAuthManager::Provider;
using TokenAnswer = SignInAnswer<std::string>;

// The id under which the account service knows the provider, looked up in the settings by a key
// that ends in the provider itself.
std::string ProviderId(Provider provider) { return Settings::GetString(Format("services.providerIds.{}", provider)); }

// Lets AuthStateChanged compare being signed in and being signed out with a single test.
std::string IdOf(const std::optional<AccountUser>& user) { return user ? user->id : ""; }

}  // namespace

void CloudSaveAndAuthManager::InitSocialNetwork() {
  // An answer from Initialize does not mean that it succeeded, so the state is asked for again
  // before the app is activated. The same function serves when the network was ready from the
  // start.
  const auto activate = [] {
    SocialNetwork& network = Platform::Get<SocialNetwork>();
    if (!network.IsInitialized()) return Log::Info("Failed to initialise the social network's SDK");
    network.ActivateApp();
  };
  SocialNetwork& network = Platform::Get<SocialNetwork>();
  if (network.IsInitialized()) return activate();
  network.Initialize(OnMainThread<>(activate));
}

void CloudSaveAndAuthManager::AuthStateChanged() {
  const std::optional<AccountUser> current = Platform::Get<Accounts>().CurrentUser();
  // A repeated notice about the same user ends here, and so does one about a user whom AcceptUser
  // has already stored, so listeners are not told twice.
  if (IdOf(current) == IdOf(signedInUser)) return;
  // The ids differ and there is no current user, so signedInUser must hold one and can be read. It
  // has to be logged before the next line overwrites it.
  if (!current) Log::Info("Signed out {}", signedInUser->id);
  signedInUser = current;
  if (current) Log::Info("Signed in {}", current->id);
  // Null even when a user has just appeared: this tells of a changed state, and AcceptUser is the
  // one that passes a user on.
  OnLoginProgressFinish.Invoke(nullptr);
  // Comes after signedInUser is set, because the path asked about is built from that user's id.
  // After a sign-out it answers null at once and asks the store nothing.
  GetStorageMetadata();
}

void CloudSaveAndAuthManager::Facebook_SignIn() {
  if (!RequireInit(isInit && Platform::Get<SocialNetwork>().IsInitialized())) return;
  // The callback brings no result with it, so the outcome is read from the SDK's own state once it
  // has answered.
  const auto onAnswer = [this] {
    const FacebookSignIn& facebook = Platform::Get<FacebookSignIn>();
    if (facebook.IsLoggedIn()) return SignInOrLink(Provider::Facebook, facebook.AccessToken());
    // Its SDK shows no more than the missing token, which is most often the player's own cancel.
    Log::Info("User cancelled login");
    OnLoginProgressFinish.Invoke(nullptr);
  };
  Platform::Get<FacebookSignIn>().LogInWithReadPermissions({"public_profile", "email"}, OnMainThread<>(onAnswer));
}

void CloudSaveAndAuthManager::Google_SignIn() {
  if (!RequireInit(isInit)) return;
  GoogleSignIn& google = Platform::Get<GoogleSignIn>();
  // The exchange lets the first sign-in configure the SDK and every later one skip it, even if
  // that first attempt failed.
  if (!std::exchange(isGoogleConfigured, true)) {
    google.Configure(
        {.requestEmail = true, .requestIdToken = true, .webClientId = Settings::GetString("services.webClientId")});
  }
  google.SignIn(OnMainThread<TokenAnswer>([this](const TokenAnswer& answer) {
    if (answer.outcome == RequestOutcome::Completed) return SignInOrLink(Provider::Google, answer.value);
    // The log gives code 1 for a cancel and 2 for any other failure. The flag also keeps a cancel
    // from raising OnSignInFailed.
    const bool isCanceled = answer.outcome == RequestOutcome::Canceled;
    FailSignIn(Format("Error while login to google,Code : {}", isCanceled ? 1 : 2), isCanceled);
  }));
}

void CloudSaveAndAuthManager::Apple_SignIn() {
  if (!RequireInit(isInit)) return;
  // Where the device supports it, the native dialog yields a token, which SignInOrLink can use for
  // a link as well. Otherwise the account service runs the whole sign-in and its answer goes
  // straight to AcceptUser.
  if (AppleSignIn& apple = Platform::Get<AppleSignIn>(); apple.IsSupported()) {
    return apple.SignInWithEmailAndName(OnMainThread<TokenAnswer>([this](const TokenAnswer& answer) {
      if (answer.outcome != RequestOutcome::Completed) {
        return FailSignIn("Error while login to apple : 1", answer.outcome == RequestOutcome::Canceled);
      }
      SignInOrLink(Provider::Apple, Utility::BytesToString(answer.value));
    }));
  }
  // This way never links: it signs in as whoever owns the account.
  const auto onAnswer = [this](const Accounts::Answer& answer) { AcceptUser("SignInWithProviderAsync", answer); };
  Platform::Get<Accounts>().SignInWithProvider(
      {ProviderId(Provider::Apple), {}, {{"language", Localization::RegionCode()}}},
      OnMainThread<Accounts::Answer>(onAnswer));
}

void CloudSaveAndAuthManager::SignOut() { Platform::Get<Accounts>().SignOut(); }

bool CloudSaveAndAuthManager::IsLinked(Provider provider) const {
  // The providers are separate bits. With Apple (1) and Facebook (4) linked the mask is 5: testing
  // Google (2) gives 0, so false, and testing Facebook gives 4, so true. None is never linked.
  return (CurrentAuthProvider() & provider) != Provider::None;
}

// Builds the mask from the provider ids that the account lists, so one user may carry several
// bits. With nobody signed in it is None.
Provider CloudSaveAndAuthManager::CurrentAuthProvider() const {
  Provider linked = Provider::None;
  for (const Provider provider : {Provider::Apple, Provider::Google, Provider::Facebook}) {
    if (signedInUser && std::ranges::count(signedInUser->providerIds, ProviderId(provider)) > 0) linked |= provider;
  }
  return linked;
}

// A refusal goes through FailSignIn, so a page that waits for the end of the sign-in hears of it
// as of any other failure.
bool CloudSaveAndAuthManager::RequireInit(bool isReady) {
  if (!isReady) FailSignIn("SignIn return due to the manager is not init.");
  return isReady;
}

void CloudSaveAndAuthManager::FailSignIn(const std::string& error, bool isCanceled) {
  Log::Error("{}", error);
  // The player who backed out needs no word that it failed.
  if (!isCanceled) OnSignInFailed.Invoke();
  OnLoginProgressFinish.Invoke(nullptr);
}

void CloudSaveAndAuthManager::SignInOrLink(Provider provider, const std::string& token) {
  // Fixed when the request is made. By the time the answer has been accepted signedInUser is set
  // in either case, and every first sign-in would look like a link.
  const bool isLink = signedInUser.has_value();
  const auto onAnswer = OnMainThread<Accounts::Answer>([this, isLink](const Accounts::Answer& answer) {
    if (!AcceptUser(isLink ? "LinkWithCredentialAsync" : "SignInWithCredentialAsync", answer)) return;
    Log::Info("User signed in successfully: {} ({})", answer.value.displayName, answer.value.id);
    // During a reload there is no achievement system, and one made now would outlive the next scene's.
    if (AchievementSystem* achievements = AchievementSystem::Existing(); achievements && !isLink) {
      achievements->UpdateAchievement(AchievementType::LinkSocialAccount, 1,
                                      AchievementProgressUpdateType::OverrideIfGreater);
    }
  });
  Accounts& accounts = Platform::Get<Accounts>();
  if (isLink) return accounts.LinkWithCredential({ProviderId(provider), token}, onAnswer);
  accounts.SignInWithCredential({ProviderId(provider), token}, onAnswer);
}

// Returns false only after FailSignIn has raised its events, so a caller has nothing left to do
// but stop. The request's name serves only the log.
bool CloudSaveAndAuthManager::AcceptUser(std::string_view request, const Accounts::Answer& answer) {
  if (answer.outcome != RequestOutcome::Completed) {
    const bool isCanceled = answer.outcome == RequestOutcome::Canceled;
    FailSignIn(
        isCanceled ? Format("{} was canceled.", request) : Format("{} encountered an error: {}", request, answer.error),
        isCanceled);
    return false;
  }
  // Stored before the event, so that listeners who ask the manager already find the new user.
  signedInUser = answer.value;
  OnLoginProgressFinish.Invoke(&answer.value);
  return true;
}

}  // namespace lf
