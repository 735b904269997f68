#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "storage/FileSystem.h"

// The advisory lock on a data folder: whoever writes the save files holds it (the game for its
// whole run, unpark-save while it writes), so two writers never interleave. Within one process
// every holder of a folder shares one lock; another process gets "in use".
class FolderLock {
 public:
  static constexpr const char* kFileName = "unpark.lock";

  enum class Outcome { Held, InUse, Failed };
  struct Attempt {
    Outcome outcome = Outcome::Failed;
    std::shared_ptr<FolderLock> lock;
    std::string problem;  // what went wrong, with the folder's path
  };

  static Attempt Acquire(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  FolderLock(std::string key, FileSystem::Descriptor file)
      : key_(std::move(key)), file_(std::move(file)) {}

  std::string key_;
  FileSystem::Descriptor file_;
};
