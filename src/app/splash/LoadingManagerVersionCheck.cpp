// The splash screen's look at the remote list of versions that must update.
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/splash/LoadingManager.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/core/BoundedJson.h"
#include "engine/net/Http.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/native/QV_APIController.h"

namespace lf {
namespace {

constexpr const char* kVersionList = "nandroid.json";
constexpr float kDefaultTimeoutSeconds = 4.f;

// Every byte is escaped but for the slashes, so the game may lie in any folder.
std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  // The unsigned char keeps bytes above 127 from being formatted as negative numbers. A space
  // becomes %20 and the letter a becomes %61.
  for (const unsigned char c : std::filesystem::absolute(path).string()) url += c == '/' ? "/" : Format("%{:02X}", c);
  return url;
}

// Nothing unless the text is a JSON array of texts, or null.
std::optional<std::vector<std::string>> ParseVersions(const std::string& body) {
  const std::optional<nlohmann::json> list = BoundedJson::TryParse(body, "the version list", {.maxBytes = 64 * 1024});
  if (!list) return std::nullopt;
  // Null counts as an empty list, which Judge then turns into InternalError with a log message of
  // its own.
  if (list->is_null()) return std::vector<std::string>();
  if (!list->is_array() || !std::ranges::all_of(*list, &nlohmann::json::is_string)) return std::nullopt;
  return list->get<std::vector<std::string>>();
}

void OpenStoreAndQuit() {
  Platform::Get<Device>().OpenUrl(LoadingManager::StoreUrl());
  Application::Quit();
}

}  // namespace

std::string LoadingManager::FinalUrl() {
  const std::string url = Settings::GetString("versionCheck.url");
  // The file name is appended directly, so a configured address has to bring its own closing
  // slash, as the fallback does. The fallback reads from the last content folder and needs at
  // least one to be there.
  return (url.empty() ? FileUrl(Engine::Options().contentFolders.back() + "/services/") : url) + kVersionList;
}

std::string LoadingManager::StoreUrl() { return Settings::GetString("versionCheck.storeUrl"); }

// Runs beside the logo sequence. Until an answer is in, the result stays None, and only
// UpdateRequire holds the loading.
Routine LoadingManager::CheckVersion() {
  const HttpRequest request =
      Http::Get(FinalUrl(), Settings::GetFloat("versionCheck.timeoutSeconds", kDefaultTimeoutSeconds));
  co_await request;
  VersionCheckComplete(Judge(request.Response()));
}

// Checks the transport first, then the shape of the list, then its content. Only a listed version
// gives UpdateRequire, so an unreachable server or a broken list does not hold the loading.
LoadingManager::VersionCheckResult LoadingManager::Judge(const HttpResponse& response) {
  const auto fail = [](VersionCheckResult result, const char* reason) {
    Log::Error("Version check error : {}", reason);
    return result;
  };
  if (!response.IsSuccess()) return fail(VersionCheckResult::NetworeError, "isNetworkError");

  const auto outdated = ParseVersions(response.body);
  if (!outdated) return fail(VersionCheckResult::InternalError, "json parse faild.");
  // An empty list is an error and not a sign that no version is outdated, so a Pass needs at least
  // one entry.
  if (outdated->empty()) return fail(VersionCheckResult::InternalError, "remote data is empty");
  // Versions are compared as whole texts: with 1.2.1 in the list, 1.2.10 still passes.
  if (std::ranges::count(*outdated, GameVersion()) > 0) {
    return fail(VersionCheckResult::UpdateRequire, "not a avaiable version");
  }
  return VersionCheckResult::Pass;
}

void LoadingManager::VersionCheckComplete(VersionCheckResult result) {
  using Localization::Translate;
  // LoadingSequence polls this field. Nothing sets UpdateRequire back, so a loading held by it
  // stays held until the game quits.
  versionCheckResult = result;
  if (result == VersionCheckResult::NetworeError) {
    // Both failures show the same translated text, and the suffix tells them apart: -1 for the
    // network, -2 for the data.
    QV_APIController::ShowToastMessage(Translate("Coupon/NetworkError") + "-1");
  } else if (result == VersionCheckResult::InternalError) {
    QV_APIController::ShowToastMessage(Translate("Coupon/NetworkError") + "-2");
  } else if (result == VersionCheckResult::UpdateRequire) {
    // After a late answer the alert outlives the splash scene.
    QV_APIController::ShowAlertDialog(Translate("Title_Info"), Translate("NewVersionAvailable"), Translate("Confirm"),
                                      QVDialogCallback({Owner::Forever(), OpenStoreAndQuit}, {}));
  }
}

}  // namespace lf
