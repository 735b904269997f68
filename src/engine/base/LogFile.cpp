#include "engine/base/LogFile.h"

#include <cerrno>
#include <cstdint>
#include <span>

namespace engine {

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string LogFile::Open(const std::filesystem::path& path) {
  Close();
  const std::string name = path.string();
  KeepPreviousRun(path);
  FileSystem::Descriptor file;
  if (int error = FileSystem::OpenOwnForAppending(path, file)) {
    if (error == ELOOP) return name + " is a symbolic link; it is left as it is";
    if (error == EISDIR) return name + " is a folder; it is left as it is";
    // Opening a FIFO to write without waiting fails so while nobody reads it.
    if (error == ENXIO) return name + " is a FIFO; it is left as it is";
    return name + ": cannot open it (" + FileSystem::Message(error) + ")";
  }
  FileSystem::Status status;
  if (int error = FileSystem::StatusOf(file, status)) {
    return name + ": cannot examine it (" + FileSystem::Message(error) + ")";
  }
  if (!status.regular) return name + " is " + status.kind + "; it is left as it is";
  if (status.links > 1) {
    return name + " is also another file's name (a hard link); it is left as it is";
  }
  // The previous run's log could not be moved aside: this run's replaces it.
  if (status.size > 0) {
    if (int error = FileSystem::Truncate(file)) {
      return name + ": cannot empty it (" + FileSystem::Message(error) + ")";
    }
  }
  file_ = std::move(file);
  written_ = 0;
  full_ = false;
  return {};
}

// Only a regular file of one name is moved: a link, a FIFO or a folder under the log's name is
// not this game's log, and stays as it is.
void LogFile::KeepPreviousRun(const std::filesystem::path& path) {
  FileSystem::Descriptor previous;
  FileSystem::Status status;
  if (FileSystem::OpenOwnForReading(path, previous) != 0) return;
  if (FileSystem::StatusOf(previous, status) != 0 || !status.regular || status.links > 1) return;
  previous.Close();
  // Replaces an older kept log; a rename replaces a link there, never what it points to.
  FileSystem::Rename(path, std::filesystem::path(path) += ".1");
}

void LogFile::Write(std::string_view line) {
  if (!file_.IsOpen() || full_) return;
  if (written_ + line.size() > kMaxBytes) {
    full_ = true;
    FileSystem::WriteAll(file_, BytesOf("warning: the log stops here: this run has written " +
                                        std::to_string(kMaxBytes >> 20) + " MB of it\n"));
    return;
  }
  if (FileSystem::WriteAll(file_, BytesOf(line)) == 0) written_ += line.size();
}

}  // namespace engine
