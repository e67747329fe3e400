// The stand-in of the problem-report client: each report becomes a numbered folder in services/reports/.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app/EngineOptions.h"
#include "engine/app/Screen.h"
#include "engine/app/Settings.h"
#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/text/Localization.h"
#include "platform/UserReporting.h"
#include "platform/local/StandIn.h"
#include "platform/local/StandInScreen.h"

namespace lf {
namespace {

// Scales the frame to fit both limits while keeping its proportions. The 1.f in the minimum keeps
// a small screen from being enlarged. A 1920 x 1080 screen within 960 x 960 gives min(1, 0.5,
// 0.89) = 0.5, so the picture is 960 x 540.
Bitmap CaptureWithin(int maxWidth, int maxHeight) {
  Graphics& graphics = Graphics::Get();
  const Vec2 screen = Screen::Size();
  const Vec2 size = screen * std::min({1.f, maxWidth / screen.x, maxHeight / screen.y});
  Texture scaled(static_cast<int>(size.x), static_cast<int>(size.y));
  graphics.Copy(graphics.DrawFrame(), scaled);
  return scaled.Read();
}

// Screenshots and the thumbnail are left out of the JSON; Write puts the screenshots beside it as
// PNG files. The "attachments" key exists only when the report has at least one attachment.
std::string ToJson(const UserReport& report) {
  nlohmann::json json = {{"projectId", report.projectId},
                         {"summary", report.summary},
                         {"deviceMetadata", report.deviceMetadata},
                         {"dimensions", report.dimensions},
                         {"fields", report.fields}};
  for (const UserReport::Attachment& attachment : report.attachments) {
    json["attachments"].push_back({{"title", attachment.title},
                                   {"fileName", attachment.fileName},
                                   {"contentType", attachment.contentType},
                                   {"dataBase64", Base64::Encode(attachment.data)}});
  }
  // With the replace handler, text that is not valid UTF-8 gets a replacement character. The
  // strict default would throw a type_error, which Write does not catch, as it handles only
  // FileError.
  return json.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

class LocalUserReporting : public UserReporting, StandIn {
 public:
  LocalUserReporting() : StandIn("userReporting") {}

  bool OffersAsyncPlatform() const override { return false; }
  void Configure(Configuration configuration, bool) override { limits = configuration; }
  std::string ProjectId() const override { return Settings::GetString("services.reportProjectId"); }
  void Post(std::string path, std::string contentType, std::string body) override {
    Record(Format("post {} {} {}", path, contentType, body));
  }
  // It takes no measures.
  void Update() override {}

  void TakeScreenshot(int maxWidth, int maxHeight) override {
    // At the limit a new capture is dropped and the earlier ones stay. Room returns when
    // CreateUserReport takes the list.
    if (std::ssize(screenshots) >= limits.maximumScreenshotCount) return;
    screenshots.push_back(CaptureWithin(maxWidth, maxHeight).ToPng());
  }

  void CreateUserReport(Callback<UserReport> onCreated) override {
    UserReport report;
    report.projectId = ProjectId();
    report.deviceMetadata = {{"Platform", "Linux"},
                             {"Version", GameVersion()},
                             {"Language", Localization::LanguageCode()},
                             {"Screen", Format("{}x{}", Screen::Width(), Screen::Height())}};
    // Moves the captures into this report and leaves the list empty, so that the next report
    // starts its own count and no picture lands in two reports.
    report.screenshots = std::exchange(screenshots, {});
    if (!report.screenshots.empty()) report.thumbnailBase64 = Base64::Encode(report.screenshots.back());
    // The report is captured by value because the answer runs in a later frame, when this local is
    // gone.
    Later([onCreated, report] { onCreated(report); });
  }

  void SendUserReport(UserReport report, Callback<float> onProgress, Callback<bool> onEnd) override {
    Record("send");
    // The report and both callbacks are copied for the later frame. IsWorking is asked only then,
    // so a failure or offline setting switched on during the delay still counts. A failed send
    // reports no progress, just onEnd(false).
    Later([=, this] {
      const bool isSent = IsWorking() && Write(report);
      if (isSent) {
        onProgress(1.f);
        StandInScreen::Get().ShowToast(Localization::Translate("StandIn/TestReport"));
      }
      onEnd(isSent);
    });
  }

 private:
  // A number is taken once its folder holds a report.json: with 0001 and 0002 complete, the result
  // is reports/0003. A folder that has only screenshots still counts as free.
  static std::string FreeFolder() {
    for (int number = 1;; ++number) {
      const std::string folder = FilePath(Format("reports/{:04}", number));
      if (!Files::Exists(folder + "/report.json")) return folder;
    }
  }

  static bool Write(const UserReport& report) {
    try {
      const std::string folder = FreeFolder();
      for (size_t i = 0; i < report.screenshots.size(); ++i) {
        Files::WriteAtomic(Format("{}/screenshot{}.png", folder, i + 1), report.screenshots[i]);
      }
      // Written last, since this file is what marks the folder as taken for FreeFolder. If a
      // screenshot fails to write, the number stays free for the next report.
      Files::WriteAtomic(folder + "/report.json", ToJson(report));
      return true;
    } catch (const FileError& error) {
      Log::Warning("[UserReporting] {}", error.what());
      return false;
    }
  }

  Configuration limits;
  std::vector<std::string> screenshots;
};

}  // namespace

std::unique_ptr<UserReporting> UserReporting::Create() { return std::make_unique<LocalUserReporting>(); }

}  // namespace lf
