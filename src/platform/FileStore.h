// The backend's file store: objects by path, each with its metadata. It may answer on worker threads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace lf {

class FileStore {
 public:
  using CustomMetadata = std::map<std::string, std::string>;

  struct Metadata {
    DateTime updated;  // UTC; only a put changes it
    CustomMetadata custom;
  };

  enum class Status { Ok, NotFound, Failed };

  struct Answer {
    Status status = Status::Failed;
    std::string error = {};
    Metadata metadata = {};
    std::string bytes = {};  // of a get

    bool IsOk() const { return status == Status::Ok; }
  };

  // The bytes transferred so far, and their total.
  using Progress = Callback<int64_t, int64_t>;

  static std::unique_ptr<FileStore> Create();
  virtual ~FileStore() = default;

  virtual void Put(std::string path, std::string bytes, CustomMetadata custom, Progress onProgress,
                   Callback<Answer> onAnswer) = 0;
  // Fails for an object of more than `maxSize` bytes.
  virtual void Get(std::string path, int64_t maxSize, Progress onProgress, Callback<Answer> onAnswer) = 0;
  virtual void GetMetadata(std::string path, Callback<Answer> onAnswer) = 0;
  // Sets these entries and keeps the others.
  virtual void UpdateMetadata(std::string path, CustomMetadata changes, Callback<Answer> onAnswer) = 0;
};

}  // namespace lf
