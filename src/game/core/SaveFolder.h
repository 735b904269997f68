#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ReadResult.h"

// The files of the data folder, written so that a crash or power loss at any moment leaves
// either the old or the new content of each file, never a torn one: the new bytes go to a
// temporary file in the same folder, reach the disk, and only then take the old file's name.
class SaveFolder {
 public:
  struct File {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  // Larger files are not save files, whatever they hold; refusing them keeps memory bounded.
  static constexpr std::uintmax_t kMaxFileSize = 16u << 20;

  explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& Path() const { return folder_; }
  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
  bool Exists(const std::string& name) const;
  ReadResult<std::vector<std::uint8_t>> Read(const std::string& name) const;
  // Replaces every file or, when anything fails before the first rename, none; returns the
  // problem, or an empty string.
  std::string Replace(const std::vector<File>& files) const;
  // Renames the file to "<name>.bad-<UTC stamp>" beside it; returns where it went.
  ReadResult<std::filesystem::path> KeepAside(const std::string& name,
                                              std::chrono::system_clock::time_point now) const;

 private:
  // Closes the descriptor on every path out of a function.
  class FileDescriptor {
   public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int Get() const { return fd_; }
    // Closes now, reporting the failure a deferred close would hide.
    bool Close();

   private:
    int fd_;
  };

  // Every file to its temporary name, all on disk before any is renamed.
  std::string WriteTemporaries(const std::vector<File>& files) const;
  static std::string WriteAll(FileDescriptor& file, const std::filesystem::path& path,
                              const std::vector<std::uint8_t>& bytes);
  static std::string FlushAndClose(FileDescriptor& file, const std::filesystem::path& path);
  std::string SyncFolder() const;

  std::filesystem::path folder_;
};
