// The stand-in of the file store: each object is a file, with its metadata in a side file.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/FileStore.h"
#include "platform/local/LocalCloud.h"
#include "platform/local/StandIn.h"

namespace lf {
namespace {

// Each public method wraps its work in an operation on a file name and gives it to Serve, which
// defers it to Attempt. Operations may therefore throw: Attempt turns the exception into a Failed
// answer.
class LocalFileStore : public FileStore, StandIn {
 public:
  LocalFileStore() : StandIn("fileStore") {}

  void Put(std::string path, std::string bytes, CustomMetadata custom, Progress onProgress,
           Callback<Answer> onAnswer) override {
    Serve("put", path, onAnswer, [=](const std::string& file) {
      // The bytes go before the metadata, because an object without a side file can still be read,
      // while a side file without its object counts as not found.
      Files::WriteAtomic(file, bytes);
      onProgress(std::ssize(bytes), std::ssize(bytes));
      // The custom metadata replaces what the side file held, whereas UpdateMetadata merges.
      return WriteMetadata(file, {Clock::UtcNow(), custom});
    });
  }

  void Get(std::string path, int64_t maxSize, Progress onProgress, Callback<Answer> onAnswer) override {
    Serve("get", path, onAnswer, [=](const std::string& file) {
      // Comes first because file_size throws for a missing file; this way the caller gets NotFound
      // instead of Failed.
      Answer answer = ReadMetadata(file);
      if (!answer.IsOk()) return answer;
      const auto size = static_cast<int64_t>(std::filesystem::file_size(file));
      // Checked before reading, so an object over the limit is never loaded: with a limit of 1024,
      // 1024 bytes pass and 1025 do not. A negative limit ends here too, before the cast below
      // could make it huge.
      if (size > maxSize) Throw("The object has {} bytes, more than the {} allowed", size, maxSize);
      answer.bytes = Files::Read(file, static_cast<size_t>(maxSize)).value();
      onProgress(size, size);
      return answer;
    });
  }

  void GetMetadata(std::string path, Callback<Answer> onAnswer) override {
    Serve("get metadata", path, onAnswer, ReadMetadata);
  }

  void UpdateMetadata(std::string path, CustomMetadata changes, Callback<Answer> onAnswer) override {
    Serve("update metadata", path, onAnswer, [changes](const std::string& file) {
      Answer answer = ReadMetadata(file);
      if (!answer.IsOk()) return answer;
      // Adds or overwrites the given keys and keeps the others; no key can be removed this way.
      for (const auto& [key, value] : changes) answer.metadata.custom[key] = value;
      // The time of the last update is written back as it was read; only Put sets a new one.
      return WriteMetadata(file, answer.metadata);
    });
  }

 private:
  using Operation = std::function<Answer(const std::string& file)>;

  void Serve(std::string_view verb, const std::string& path, Callback<Answer> onAnswer, Operation operation) const {
    Record(Format("{} {}", verb, path));
    // The copies are needed because path is a reference that may be gone when the step runs. The
    // settings are looked at then too, not at the time of the call.
    Later([=, this] { onAnswer(Attempt(operation, path)); });
  }

  Answer Attempt(const Operation& operation, const std::string& path) const {
    try {
      ThrowIfFailing();
      if (IsOffline()) Throw("The file store is offline");
      // Looks for the two dots anywhere in the text, so a name such as a..b is refused as well.
      if (Strings::Contains(path, "..")) Throw("The path {} leaves the store", path);
      // With the folder /data/cloud, the bucket main and the path saves/one.json, the file is
      // /data/cloud/main/saves/one.json.
      return operation(Format("{}/{}/{}", LocalCloudFolder(), Settings::GetString("services.bucket"), path));
    } catch (const std::exception& error) {
      return {Status::Failed, error.what()};
    }
  }

  static std::string SideFile(const std::string& file) { return file + ".meta.json"; }

  // An object that has lost its side file still exists: calling it missing would have it overwritten.
  static Answer ReadMetadata(const std::string& file) {
    if (!Files::Exists(file)) return {Status::NotFound, "The object does not exist"};
    // A missing side file reads as an empty object, which gives the Unix epoch and no custom
    // values. One that holds no JSON object makes json.value throw, and the answer is Failed.
    const nlohmann::json json = BoundedJson::Parse(Files::Read(SideFile(file), BoundedJson::kMaxBytes).value_or("{}"));
    const int64_t ticks = json.value("updatedTicks", DateTime::UnixEpoch().Ticks());
    return {.status = Status::Ok,
            .metadata = {DateTime::FromTicks(ticks, DateTimeKind::Utc), json.value("custom", CustomMetadata())}};
  }

  static Answer WriteMetadata(const std::string& file, const Metadata& metadata) {
    // Only the ticks are stored and ReadMetadata takes them as UTC, so the time passed in must be
    // UTC.
    const nlohmann::json json = {{"updatedTicks", metadata.updated.Ticks()}, {"custom", metadata.custom}};
    Files::WriteAtomic(SideFile(file), json.dump(2));
    return {.status = Status::Ok, .metadata = metadata};
  }
};

}  // namespace

std::string LocalCloudFolder() {
  const std::string folder = Settings::GetString("standIns.fileStore.folder");
  return folder.empty() ? StandIn::FilePath("cloud") : folder;
}

std::unique_ptr<FileStore> FileStore::Create() { return std::make_unique<LocalFileStore>(); }

}  // namespace lf
