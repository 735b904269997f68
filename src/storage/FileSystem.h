#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The few file operations the save layer uses, each a thin wrapper over one POSIX call that
// returns 0 or the errno value. They live here alone so that a platform whose file system lacks
// one (advisory locks, hard links) adapts this file and nothing else.
class FileSystem {
 public:
  // Closes the descriptor on every path out of a function.
  class Descriptor {
   public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now: the failure a deferred close would hide, or 0.
    int Close();

   private:
    int fd_ = -1;
  };

  struct Status {
    bool regular = false;
    std::uintmax_t size = 0;
    // "a regular file", "a folder", "a FIFO", "a device", "a socket", for messages.
    const char* kind = "a regular file";
    // Names the file has: more than one means writing it changes a file of another name.
    std::uintmax_t links = 1;
  };

  // For reading, without ever waiting: a FIFO or a device opens at once and is then refused by
  // its type. Symbolic links are followed, as a player may have linked the file on purpose.
  static int OpenForReading(const std::filesystem::path& path, Descriptor& file);
  // The same for a file that only this program writes: a symbolic link is refused too.
  static int OpenOwnForReading(const std::filesystem::path& path, Descriptor& file);
  // A new file that did not exist before, never through a symbolic link.
  static int CreateExclusive(const std::filesystem::path& path, Descriptor& file);
  // Creates the file if needed; refuses a symbolic link.
  static int OpenLockFile(const std::filesystem::path& path, Descriptor& file);
  // A file only this program writes, created if needed and written at its end: never through a
  // symbolic link, and never waiting on a FIFO (ENXIO without a reader; one with a reader opens
  // and is then refused by its type).
  static int OpenOwnForAppending(const std::filesystem::path& path, Descriptor& file);
  // Cuts the file to nothing.
  static int Truncate(const Descriptor& file);
  static int StatusOf(const Descriptor& file, Status& status);
  // Up to `limit` bytes, or the whole file when it is shorter.
  static int ReadUpTo(const Descriptor& file, std::size_t limit, std::vector<std::uint8_t>& bytes);
  static int WriteAll(const Descriptor& file, std::span<const std::uint8_t> bytes);
  static int Flush(const Descriptor& file);
  // Takes the exclusive advisory lock without waiting: EWOULDBLOCK when another holds it.
  static int TryLock(const Descriptor& file);
  static int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // A second name for the same file (a symbolic link itself, not its target).
  static int Link(const std::filesystem::path& existing, const std::filesystem::path& name);
  static int Unlink(const std::filesystem::path& path);
  // Puts the folder's list of names on disk, which makes earlier renames durable.
  static int SyncFolder(const std::filesystem::path& folder);
  static int ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names);

  // "Permission denied" and the like.
  static std::string Message(int error);
  // Hex digits that nobody can guess, for names of temporary files.
  static std::string RandomSuffix();
};
