/*
 * Wraps POSIX file calls so that each reports 0 or an errno value, and ties open files to
 * Descriptor, which closes them. Every open but ListFolder's goes through OpenWith, which adds the
 * common flags. Reading, writing, truncating and locking start again when a signal interrupts
 * them; the other calls hand back their first error.
 */
#include "storage/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// `file` changes only on success, and the move then closes whatever it held. O_CLOEXEC keeps the
// descriptor, and any lock on it, from programs started later; O_NOCTTY keeps a terminal from
// becoming the controlling one.
int OpenWith(const std::filesystem::path& path, int flags, FileSystem::Descriptor& file,
             mode_t mode = 0) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) return errno;
  file = FileSystem::Descriptor(fd);
  return 0;
}

// For calls that return 0 on success. It must directly follow the call, before anything else can
// change errno.
int Result(int status) {
  return status == 0 ? 0 : errno;
}

const char* KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

FileSystem::Descriptor& FileSystem::Descriptor::operator=(Descriptor&& other) noexcept {
  // Moving onto itself would otherwise close the descriptor and keep its stale number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileSystem::Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileSystem::Descriptor::Close() {
  // Forgotten before closing, even if that fails, so the destructor cannot close a number that may
  // by then belong to another file.
  int fd = std::exchange(fd_, -1);
  return fd < 0 ? 0 : Result(::close(fd));
}

int FileSystem::OpenForReading(const std::filesystem::path& path, Descriptor& file) {
  return OpenWith(path, O_RDONLY | O_NONBLOCK, file);
}

int FileSystem::OpenOwnForReading(const std::filesystem::path& path, Descriptor& file) {
  // O_NOFOLLOW looks only at the last part of the path; folders on the way may still be links.
  return OpenWith(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW, file);
}

int FileSystem::CreateExclusive(const std::filesystem::path& path, Descriptor& file) {
  return OpenWith(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, file, 0644);
}

int FileSystem::OpenLockFile(const std::filesystem::path& path, Descriptor& file) {
  // Without O_TRUNC, whatever the file holds stays.
  return OpenWith(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, file, 0644);
}

int FileSystem::OpenOwnForAppending(const std::filesystem::path& path, Descriptor& file) {
  return OpenWith(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK, file, 0644);
}

// The file offset does not move, but a file opened with O_APPEND still writes next at the new end,
// zero.
int FileSystem::Truncate(const Descriptor& file) {
  for (;;) {
    if (::ftruncate(file.Get(), 0) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

int FileSystem::StatusOf(const Descriptor& file, Status& status) {
  struct stat info {};
  // Asks the open descriptor, not a path, so the answer holds for this file even if its name is
  // replaced meanwhile.
  if (::fstat(file.Get(), &info) != 0) return errno;
  status.regular = S_ISREG(info.st_mode);
  status.kind = KindOf(info.st_mode);
  status.links = static_cast<std::uintmax_t>(info.st_nlink);
  status.size = info.st_size > 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
  return 0;
}

int FileSystem::ReadUpTo(const Descriptor& file, std::size_t limit,
                         std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::uint8_t chunk[65536];
  while (bytes.size() < limit) {
    // Never asks beyond the limit: for 70000 bytes, full reads take 65536, then 4464. A file
    // longer than the limit looks the same as one that just fills it.
    std::size_t want = std::min(sizeof chunk, limit - bytes.size());
    ssize_t got = ::read(file.Get(), chunk, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return 0;
}

int FileSystem::WriteAll(const Descriptor& file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than offered, so the next starts at `done`. After an error,
    // what was already written stays in the file.
    ssize_t wrote = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

int FileSystem::Flush(const Descriptor& file) {
  return Result(::fsync(file.Get()));
}

// The lock lasts while the open file does, so the caller must keep the Descriptor for as long as
// it needs the lock.
int FileSystem::TryLock(const Descriptor& file) {
  for (;;) {
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

int FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Result(std::rename(from.c_str(), to.c_str()));
}

int FileSystem::Link(const std::filesystem::path& existing, const std::filesystem::path& name) {
  // Unlike Rename, this fails with EEXIST when the new name is taken.
  return Result(::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, name.c_str(), 0));
}

int FileSystem::Unlink(const std::filesystem::path& path) {
  return Result(::unlink(path.c_str()));
}

int FileSystem::SyncFolder(const std::filesystem::path& folder) {
  Descriptor handle;
  if (int error = OpenWith(folder, O_RDONLY | O_DIRECTORY, handle)) return error;
  return Flush(handle);
}

int FileSystem::ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return errno;
  // readdir returns null both at the end and on failure; only errno tells them apart, so it is
  // cleared first. The names include "." and "..".
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  // Saved now because closedir may overwrite it.
  int error = errno;
  ::closedir(listing);
  return error;
}

std::string FileSystem::Message(int error) {
  return std::strerror(error);
}

std::string FileSystem::RandomSuffix() {
  // Atomic, so threads calling at once get different counts; the seed is drawn once per process.
  static std::atomic<std::uint64_t> counter{0};
  static const std::uint64_t seed = [] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }();
  // Mixing the process id in keeps forked children, which share the seed, apart.
  std::uint64_t value = seed ^ (static_cast<std::uint64_t>(::getpid()) << 40) ^
                        (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
  value ^= value >> 31;
  value *= 0xBF58476D1CE4E5B9ull;
  value ^= value >> 29;
  char text[17];
  // The mask keeps 48 bits, which is twelve hex digits, padded with zeros: 0x1f gives
  // "00000000001f".
  std::snprintf(text, sizeof text, "%012llx",
                static_cast<unsigned long long>(value & 0xFFFFFFFFFFFFull));
  return text;
}
