// Whole files, read and written as bytes. Every failure throws a FileError that names the file and the reason.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lf {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Files {

bool Exists(const std::string& path);
// Nothing if there is no such file. One that is there but cannot be read is a failure, and so is one that holds more
// than `maxBytes`: reading stops there, so a file that anyone could have made huge costs no more than the limit. What
// is not a regular file (a pipe, a device, a folder, or a link to one) is refused at once, without waiting for it.
std::optional<std::string> Read(const std::string& path, size_t maxBytes = SIZE_MAX);
// Whatever happens meanwhile (a crash, a full disk, another process writing too), the file holds either all of its old
// bytes or all of the new ones. Missing folders are made. The bytes pass through `path` + ".tmp"; a folder found there
// is moved aside as `path` + ".unreadable-N", and anything else but a regular file fails the write and is removed.
// Writers in one folder take turns; one that cannot have its turn within the lock limit fails as on a full disk, and
// so does every write into that folder at once, without waiting, until its lock is had again.
void WriteAtomic(const std::string& path, std::string_view bytes);
// Makes `copy` hold what `path` holds, in one step, and nothing if there is no file at `path`. It shares the file's
// storage where it can, and so costs no writing; where it cannot, it reads at most `maxBytes`. What is not a regular
// file is refused.
void KeepCopy(const std::string& path, const std::string& copy, size_t maxBytes);
// Replaces a file that is already at `to`.
void Rename(const std::string& from, const std::string& to);
// A file that is not there is no failure.
void Remove(const std::string& path);

// How long WriteAtomic and KeepCopy wait for another writer to be done with the folder, once.
inline constexpr std::chrono::milliseconds kLockLimit{3000};
void SetLockLimit(std::chrono::milliseconds limit);

// Called with the final path just before WriteAtomic renames its temporary file over it, when the new bytes are on
// disk. For tests that stop the process at that moment; null removes it.
void SetBeforeRename(void (*hook)(const std::string& path));

}  // namespace Files
}  // namespace lf
