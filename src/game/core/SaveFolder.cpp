#include "game/core/SaveFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace {

std::string Describe(const std::filesystem::path& path, const char* action) {
  return std::string("cannot ") + action + " " + path.string() + ": " +
         std::generic_category().message(errno);
}

std::filesystem::path TempPathOf(const std::filesystem::path& path) {
  return std::filesystem::path(path.string() + ".tmp");
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

SaveFolder::FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool SaveFolder::FileDescriptor::Close() {
  int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

bool SaveFolder::Exists(const std::string& name) const {
  std::error_code error;
  return std::filesystem::exists(PathOf(name), error);
}

ReadResult<std::vector<std::uint8_t>> SaveFolder::Read(const std::string& name) const {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  std::filesystem::path path = PathOf(name);
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0)
    return Result::Fail(Describe(path, "open"));
  if (!S_ISREG(status.st_mode)) return Result::Fail(path.string() + " is not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileSize) {
    return Result::Fail(path.string() + " is " + std::to_string(status.st_size) +
                        " bytes, far larger than a save file");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Result::Fail(Describe(path, "read"));
    if (got == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return Result::Ok(std::move(bytes));
}

std::string SaveFolder::WriteAll(FileDescriptor& file, const std::filesystem::path& path,
                                 const std::vector<std::uint8_t>& bytes) {
  if (file.Get() < 0) return Describe(path, "create");
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return Describe(path, "write");
    done += static_cast<std::size_t>(wrote);
  }
#ifdef __linux__
  // Start putting the bytes on disk now, so the flushes below overlap instead of queueing.
  ::sync_file_range(file.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  return {};
}

std::string SaveFolder::FlushAndClose(FileDescriptor& file, const std::filesystem::path& path) {
  if (::fsync(file.Get()) != 0) return Describe(path, "flush to disk");
  if (!file.Close()) return Describe(path, "close");
  return {};
}

std::string SaveFolder::WriteTemporaries(const std::vector<File>& files) const {
  std::vector<FileDescriptor> temporaries;
  temporaries.reserve(files.size());
  for (const File& file : files) {
    std::filesystem::path path = TempPathOf(PathOf(file.name));
    temporaries.emplace_back(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    std::string problem = WriteAll(temporaries.back(), path, file.bytes);
    if (!problem.empty()) return problem;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string problem = FlushAndClose(temporaries[i], TempPathOf(PathOf(files[i].name)));
    if (!problem.empty()) return problem;
  }
  return {};
}

std::string SaveFolder::SyncFolder() const {
  // The renames themselves are only durable once the folder's entry list is on disk.
  FileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) return Describe(folder_, "open folder");
  if (::fsync(folder.Get()) != 0) return Describe(folder_, "flush folder");
  return {};
}

std::string SaveFolder::Replace(const std::vector<File>& files) const {
  std::string problem = WriteTemporaries(files);
  if (!problem.empty()) {
    for (const File& file : files) ::unlink(TempPathOf(PathOf(file.name)).c_str());
    return problem;
  }
  for (const File& file : files) {
    std::filesystem::path path = PathOf(file.name);
    if (std::rename(TempPathOf(path).c_str(), path.c_str()) != 0) {
      return Describe(path, "replace");
    }
  }
  return SyncFolder();
}

ReadResult<std::filesystem::path> SaveFolder::KeepAside(
    const std::string& name, std::chrono::system_clock::time_point now) const {
  std::filesystem::path path = PathOf(name);
  std::string base = path.string() + ".bad-" + UtcStamp(now);
  std::filesystem::path target = base;
  // Never overwrite an earlier bad copy, even from the same second.
  for (int copy = 2; Exists(target.filename().string()); ++copy) {
    target = base + "-" + std::to_string(copy);
  }
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    return ReadResult<std::filesystem::path>::Fail(Describe(path, "rename"));
  }
  return ReadResult<std::filesystem::path>::Ok(target);
}
