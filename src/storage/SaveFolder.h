#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "storage/CommitRecord.h"
#include "storage/FileSystem.h"
#include "storage/ReadResult.h"
#include "storage/WriteListener.h"

// The files of the data folder, written so that a crash or power loss at any moment leaves
// either the old or the new content of every file, never a torn one and never a new file beside
// an old one: the new bytes go to temporaries of unique names in the same folder and reach the
// disk; a commit record naming them takes its name in one rename; then the temporaries take
// the old files' names (see CommitRecord). Nothing here waits on a FIFO, writes through a
// symbolic link or reads more than a save file can hold.
class SaveFolder {
 public:
  struct File {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };

  enum class ReadStatus {
    Ok,
    Missing,
    // Not a save file whatever it holds: not a regular file, or far too large.
    Damaged,
    // Could not be read at all (permission, I/O error): says nothing about the file.
    Unavailable,
  };
  struct ReadOutcome {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes;
    std::string error;
  };

  struct Note {
    bool warning = false;
    std::string text;
  };

  struct Aside {
    std::filesystem::path where;
    // True when the file got a second name and still has its own; false when the file system
    // has no hard links and it was moved.
    bool linked = false;
  };

  // Larger files are not save files, whatever they hold; refusing them keeps memory bounded.
  static constexpr std::uintmax_t kMaxFileSize = CommitRecord::kMaxFileSize;

  // `written` hears of every change this folder makes to its files.
  explicit SaveFolder(std::filesystem::path folder, WriteListener written = {})
      : folder_(std::move(folder)), written_(std::move(written)) {}

  const std::filesystem::path& Path() const { return folder_; }
  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
  ReadOutcome Read(const std::string& name) const;
  // Replaces every file or none, even across a crash; returns the problem, or an empty string.
  // Nothing is left behind when it fails.
  std::string Replace(const std::vector<File>& files) const;
  // Run once at start, before reading: finishes the replacement a commit record names, or
  // discards temporaries no record names. `notes` gets a line for each thing done. Returns the
  // problem that stopped it (the files are then untouched), or an empty string.
  std::string Recover(const std::vector<std::string>& names, std::vector<Note>& notes) const;
  // Gives the file the name "<name>.bad-<UTC stamp>" too, or moves it there where hard links
  // are not available (or it is a folder).
  ReadResult<Aside> KeepAside(const std::string& name,
                              std::chrono::system_clock::time_point now) const;
  // Removes one name of a file (a copy kept aside that is no longer needed).
  void Forget(const std::filesystem::path& path) const;

 private:
  struct Temporary {
    std::string name;
    std::filesystem::path path;
    FileSystem::Descriptor file;
  };

  std::string WriteTemporaries(const std::vector<File>& files,
                               std::vector<Temporary>& temporaries) const;
  std::string CreateTemporary(const std::string& target, Temporary& temporary) const;
  std::string WriteCommitRecord(const std::vector<File>& files,
                                const std::vector<Temporary>& temporaries) const;
  std::string RenameAll(const std::vector<File>& files,
                        const std::vector<Temporary>& temporaries) const;
  std::string RecoverCommit(const std::vector<std::string>& names, std::vector<Note>& notes) const;
  std::string FinishCommit(const CommitRecord& record, const std::vector<std::string>& names,
                           std::vector<Note>& notes) const;
  void RemoveLeftovers(const std::vector<std::string>& names, std::vector<Note>& notes) const;
  std::string SyncFolder() const;
  std::string Describe(const std::filesystem::path& path, const char* action, int error) const;
  void Written() const;

  std::filesystem::path folder_;
  WriteListener written_;
};
