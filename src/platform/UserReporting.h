// The client of the service that takes players' problem reports.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace lf {

struct UserReport {
  using Values = std::map<std::string, std::string>;

  struct Attachment {
    std::string title;
    std::string fileName;
    std::string contentType;
    std::string data;
  };

  std::string projectId;
  std::string summary;
  Values deviceMetadata;
  Values dimensions;  // what reports are grouped by
  Values fields;
  std::vector<Attachment> attachments;
  std::vector<std::string> screenshots;  // PNG files
  std::string thumbnailBase64;           // of a PNG file; empty without a screenshot
};

class UserReporting {
 public:
  struct Configuration {
    int framesPerMeasure = 0;
    int maximumEventCount = 0;
    int maximumMeasureCount = 0;
    int maximumScreenshotCount = 0;
  };

  bool isSelfReporting = false;
  bool sendEventsToAnalytics = false;

  static std::unique_ptr<UserReporting> Create();
  virtual ~UserReporting() = default;

  virtual bool OffersAsyncPlatform() const = 0;
  virtual void Configure(Configuration configuration, bool isAsync) = 0;
  virtual std::string ProjectId() const = 0;
  virtual void Post(std::string path, std::string contentType, std::string body) = 0;
  // Once a frame.
  virtual void Update() = 0;

  // For the next report, scaled down to fit the size.
  virtual void TakeScreenshot(int maxWidth, int maxHeight) = 0;
  virtual void CreateUserReport(Callback<UserReport> onCreated) = 0;
  // The progress runs from 0 to 1.
  virtual void SendUserReport(UserReport report, Callback<float> onProgress, Callback<bool> onEnd) = 0;
};

}  // namespace lf
