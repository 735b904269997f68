/*
 * Hands out one shared lock per data folder. Acquire looks in a process-wide map of weak pointers
 * first, then opens and locks the lock file; when the last shared_ptr goes, the destructor closes
 * the file and clears the map entry. Both hold the same mutex while they touch the map or the lock
 * file.
 */
#include "storage/FolderLock.h"

#include <cerrno>
#include <map>
#include <mutex>

namespace {

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, std::weak_ptr<FolderLock>>& Registry() {
  static std::map<std::string, std::weak_ptr<FolderLock>> held;
  return held;
}

// After these errors Acquire goes on and reports Held with no lock underneath.
bool LockingUnsupported(int error) {
  return error == ENOSYS || error == EOPNOTSUPP || error == ENOLCK || error == EINVAL;
}

}  // namespace

FolderLock::Attempt FolderLock::Acquire(const std::filesystem::path& folder) {
  std::error_code ignored;
  // One folder must give one key: a symbolic link to it and the folder itself resolve to the same
  // path here. With two keys the second Acquire would miss the map and run into this process's own
  // lock.
  std::string key = std::filesystem::weakly_canonical(folder, ignored).string();
  if (key.empty()) key = folder.string();
  std::lock_guard<std::mutex> guard(RegistryMutex());
  auto known = Registry().find(key);
  if (known != Registry().end()) {
    if (auto held = known->second.lock()) return {Outcome::Held, held, {}};
  }

  std::filesystem::path path = folder / kFileName;
  FileSystem::Descriptor file;
  if (int error = FileSystem::OpenLockFile(path, file)) {
    return {Outcome::Failed, nullptr,
            "cannot open the lock file " + path.string() + ": " + FileSystem::Message(error)};
  }
  FileSystem::Status status;
  if (int error = FileSystem::StatusOf(file, status)) {
    return {Outcome::Failed, nullptr, path.string() + ": " + FileSystem::Message(error)};
  }
  if (!status.regular) {
    return {Outcome::Failed, nullptr, path.string() + " is not a regular file"};
  }
  int error = FileSystem::TryLock(file);
  if (error == EWOULDBLOCK || error == EAGAIN) {
    return {Outcome::InUse, nullptr,
            "the data folder " + folder.string() +
                " is in use by another process (the game, or unpark-save writing to it)"};
  }
  // A file system without advisory locks still saves; only the guard against a second writer
  // is gone there.
  if (error != 0 && !LockingUnsupported(error)) {
    return {Outcome::Failed, nullptr,
            "cannot lock " + path.string() + ": " + FileSystem::Message(error)};
  }
  std::shared_ptr<FolderLock> lock(new FolderLock(key, std::move(file)));
  // Also overwrites an expired entry. The weak pointer does not keep the lock alive; only the
  // callers do.
  Registry()[key] = lock;
  return {Outcome::Held, lock, {}};
}

FolderLock::~FolderLock() {
  std::lock_guard<std::mutex> guard(RegistryMutex());
  // Released before the name is free again, or the next holder in this process would find its
  // own old lock in the way.
  file_.Close();
  auto found = Registry().find(key_);
  if (found != Registry().end() && found->second.expired()) Registry().erase(found);
}
