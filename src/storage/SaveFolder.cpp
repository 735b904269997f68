/*
 * Reads, replaces and repairs the files of one folder. Replace writes temporaries, then for more
 * than one file a commit record, then renames the temporaries over their targets and drops the
 * record. Recover picks up where that sequence was cut off: with a usable record it finishes the
 * renames, without one it deletes the temporaries. The object itself keeps only the folder path
 * and the listener, so the names on disk are what tells how far a save got. Most helpers return a
 * problem text, where empty means success.
 */
#include "storage/SaveFolder.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "storage/Checksum.h"

namespace {

// Gives 16 characters: eight for the date, a T, six for the time and a Z. Two calls within one
// second give the same stamp, which is why KeepAside may add a counter.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Errors that say the name itself is no save file; every other error says only that it could
// not be read this time, which is never a reason to give up what it holds.
bool NameIsDamaged(int error) {
  // ELOOP comes from symbolic links, ENXIO and ENODEV from special files. EACCES or EIO is not
  // among them, so there Read answers Unavailable and RecoverCommit stops without touching
  // anything.
  return error == ELOOP || error == ENXIO || error == ENODEV;
}

// Hard links are missing on some file systems (and for folders); moving is the fallback there.
bool NoHardLinks(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV ||
         error == EMLINK;
}

// Looks at the name itself and does not follow it, so a dangling symbolic link counts as taken.
// Following it would report the name as free.
bool NameExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string JoinNames(const CommitRecord& record) {
  std::string names;
  for (const auto& entry : record.entries) names += (names.empty() ? "" : " and ") + entry.target;
  return names;
}

}  // namespace

std::string SaveFolder::Describe(const std::filesystem::path& path, const char* action,
                                 int error) const {
  return std::string("cannot ") + action + " " + path.string() + ": " + FileSystem::Message(error);
}

SaveFolder::ReadOutcome SaveFolder::Read(const std::string& name) const {
  std::filesystem::path path = PathOf(name);
  ReadOutcome outcome;
  auto fail = [&](ReadStatus status, std::string error) {
    outcome.status = status;
    outcome.error = std::move(error);
    return std::move(outcome);
  };
  // The checks below ask this descriptor, not the path, so the file examined is the file read even
  // if a rename replaces the name in between.
  FileSystem::Descriptor file;
  if (int error = FileSystem::OpenForReading(path, file)) {
    if (error == ENOENT) return fail(ReadStatus::Missing, Describe(path, "open", error));
    return fail(NameIsDamaged(error) ? ReadStatus::Damaged : ReadStatus::Unavailable,
                Describe(path, "open", error));
  }
  FileSystem::Status status;
  if (int error = FileSystem::StatusOf(file, status)) {
    return fail(ReadStatus::Unavailable, Describe(path, "examine", error));
  }
  if (!status.regular) return fail(ReadStatus::Damaged, path.string() + " is not a regular file");
  if (status.size > kMaxFileSize) {
    return fail(ReadStatus::Damaged, path.string() + " is " + std::to_string(status.size) +
                                         " bytes, far larger than a save file");
  }
  outcome.bytes.reserve(static_cast<std::size_t>(status.size));
  // One byte more than allowed, so a file that grew after the size check shows up as too long
  // instead of being cut off at the limit and taken for whole.
  if (int error = FileSystem::ReadUpTo(file, kMaxFileSize + 1, outcome.bytes)) {
    return fail(ReadStatus::Unavailable, Describe(path, "read", error));
  }
  if (outcome.bytes.size() > kMaxFileSize) {
    return fail(ReadStatus::Damaged, path.string() + " grew far larger than a save file");
  }
  outcome.status = ReadStatus::Ok;
  return outcome;
}

std::string SaveFolder::CreateTemporary(const std::string& target, Temporary& temporary) const {
  // A clash with a stranger's file is astronomically rare; one retry covers it.
  int error = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    temporary.name = CommitRecord::TemporaryName(target, FileSystem::RandomSuffix());
    temporary.path = PathOf(temporary.name);
    error = FileSystem::CreateExclusive(temporary.path, temporary.file);
    // Only a name that is already taken is worth another random suffix. Success and every other
    // error end the loop, after three tries at most.
    if (error != EEXIST) break;
  }
  return error == 0 ? std::string() : Describe(temporary.path, "create", error);
}

std::string SaveFolder::WriteTemporaries(const std::vector<File>& files,
                                         std::vector<Temporary>& temporaries) const {
  temporaries.reserve(files.size());
  for (const File& file : files) {
    Temporary& temporary = temporaries.emplace_back();
    if (std::string problem = CreateTemporary(file.name, temporary); !problem.empty()) {
      // Replace unlinks whatever is in the list when it fails. A name that could not be created is
      // not ours and may be someone else's file, so it must not stay there.
      temporaries.pop_back();
      return problem;
    }
    if (int error = FileSystem::WriteAll(temporary.file, file.bytes)) {
      // Here the temporary stays in the list, so Replace removes the half-written file.
      return Describe(temporary.path, "write", error);
    }
  }
  // All written before any is flushed, so the flushes overlap instead of queueing.
  for (Temporary& temporary : temporaries) {
    if (int error = FileSystem::Flush(temporary.file)) {
      return Describe(temporary.path, "flush to disk", error);
    }
    // Some file systems report a failed write only at close, so this result matters as much as the
    // one from the flush.
    if (int error = temporary.file.Close()) return Describe(temporary.path, "close", error);
  }
  return {};
}

// Pairs temporaries[i] with files[i], so both lists must have the same order and length. The size
// and checksum let FinishCommit tell after a crash whether a temporary still holds the bytes meant
// for its target.
std::string SaveFolder::WriteCommitRecord(const std::vector<File>& files,
                                          const std::vector<Temporary>& temporaries) const {
  CommitRecord record;
  for (std::size_t i = 0; i < files.size(); ++i) {
    record.entries.push_back({temporaries[i].name, files[i].name, files[i].bytes.size(),
                              Checksum::Fnv1a(files[i].bytes)});
  }
  std::string text = record.Format();
  Temporary temporary;
  std::string problem = CreateTemporary(CommitRecord::kFileName, temporary);
  if (problem.empty()) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    int error = FileSystem::WriteAll(temporary.file, bytes);
    if (error == 0) error = FileSystem::Flush(temporary.file);
    if (error == 0) error = temporary.file.Close();
    // The record is written under a temporary name and takes its real one only after flush and
    // close succeeded, so a start after a crash does not find a half-written record under
    // kFileName.
    if (error == 0) error = FileSystem::Rename(temporary.path, PathOf(CommitRecord::kFileName));
    if (error != 0) problem = Describe(PathOf(CommitRecord::kFileName), "write", error);
  }
  if (!problem.empty()) {
    if (!temporary.name.empty()) FileSystem::Unlink(temporary.path);
    return problem;
  }
  // The record must be on disk before any rename it allows.
  return SyncFolder();
}

// Stops at the first failure and leaves earlier renames in place. With several files the commit
// record is on disk by then, so Recover can do the rest; with a single file nothing has changed
// yet.
std::string SaveFolder::RenameAll(const std::vector<File>& files,
                                  const std::vector<Temporary>& temporaries) const {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (int error = FileSystem::Rename(temporaries[i].path, PathOf(files[i].name))) {
      return Describe(PathOf(files[i].name), "replace", error);
    }
  }
  return {};
}

// A rename changes the folder, not the file, so flushing the file alone does not make its new name
// survive a power loss.
std::string SaveFolder::SyncFolder() const {
  int error = FileSystem::SyncFolder(folder_);
  return error == 0 ? std::string() : Describe(folder_, "flush folder", error);
}

std::string SaveFolder::Replace(const std::vector<File>& files) const {
  std::vector<Temporary> temporaries;
  std::string problem = WriteTemporaries(files, temporaries);
  bool committed = false;
  // A single file needs no record, because its one rename already switches from old to new in one
  // step. Two files need two renames, and a crash between them would leave a new file beside an
  // old one.
  if (problem.empty() && files.size() > 1) {
    problem = WriteCommitRecord(files, temporaries);
    committed = problem.empty();
  }
  if (problem.empty()) problem = RenameAll(files, temporaries);
  if (!problem.empty()) {
    // Once the record is written the replacement is decided: the next start finishes it.
    if (!committed) {
      for (const Temporary& temporary : temporaries) FileSystem::Unlink(temporary.path);
    } else {
      // Some targets may already carry their new content, so the listener is told although the
      // call fails. The temporaries stay, since the record still names them.
      Written();
    }
    return problem;
  }
  if (committed) FileSystem::Unlink(PathOf(CommitRecord::kFileName));
  problem = SyncFolder();
  // Told even when the folder flush failed, because the renames have already happened.
  Written();
  return problem;
}

void SaveFolder::Forget(const std::filesystem::path& path) const {
  if (FileSystem::Unlink(path) == 0) Written();
}

void SaveFolder::Written() const {
  // The listener is empty by default, and calling an empty std::function throws.
  if (written_) written_();
}

// Can be run again after another interruption, as finished entries are skipped. If a crash came
// after the first of two renames, the first temporary gives ENOENT and is passed over, while the
// second is checked against its size and checksum and then renamed.
std::string SaveFolder::FinishCommit(const CommitRecord& record,
                                     const std::vector<std::string>& names,
                                     std::vector<Note>& notes) const {
  for (const auto& entry : record.entries) {
    // The targets come from a file on disk, so all of them are compared with the caller's names
    // before the first rename. One unknown name stops the whole record from being applied.
    if (std::find(names.begin(), names.end(), entry.target) == names.end()) {
      notes.push_back({true, PathOf(CommitRecord::kFileName).string() + " names " + entry.target +
                                 ", which is not a save file; ignored it"});
      return {};
    }
  }
  for (const auto& entry : record.entries) {
    std::filesystem::path path = PathOf(entry.temporary);
    FileSystem::Descriptor file;
    int error = FileSystem::OpenOwnForReading(path, file);
    if (error == ENOENT) continue;  // renamed before the interruption
    // Returns with the record still in place, so the next start tries again.
    if (error != 0) return Describe(path, "open", error);
    std::vector<std::uint8_t> bytes;
    if ((error = FileSystem::ReadUpTo(file, kMaxFileSize + 1, bytes)) != 0) {
      return Describe(path, "read", error);
    }
    if (bytes.size() != entry.size || Checksum::Fnv1a(bytes) != entry.checksum) {
      notes.push_back({true, path.string() + " is not what the commit record describes; left " +
                                 entry.target + " as it was"});
      continue;
    }
    if ((error = FileSystem::Rename(path, PathOf(entry.target))) != 0) {
      return Describe(PathOf(entry.target), "replace", error);
    }
  }
  // The finished renames must be on disk before the record goes. Otherwise a power loss could keep
  // the removal and lose a rename, with nothing left to say so.
  if (std::string problem = SyncFolder(); !problem.empty()) return problem;
  FileSystem::Unlink(PathOf(CommitRecord::kFileName));
  notes.push_back(
      {false, "finished the interrupted save of " + JoinNames(record) + " in " + folder_.string()});
  return SyncFolder();
}

// Must run after the commit record has been dealt with, since it deletes by name pattern alone and
// would also take temporaries that a record still needs. If the folder cannot be listed, the
// leftovers simply stay.
void SaveFolder::RemoveLeftovers(const std::vector<std::string>& names,
                                 std::vector<Note>& notes) const {
  std::vector<std::string> present;
  if (FileSystem::ListFolder(folder_, present) != 0) return;
  for (const std::string& name : present) {
    // The record's own temporary is asked for separately, because names holds only the save files.
    bool leftover = CommitRecord::IsTemporaryOf(name, CommitRecord::kFileName) ||
                    std::any_of(names.begin(), names.end(), [&](const std::string& target) {
                      return CommitRecord::IsTemporaryOf(name, target);
                    });
    if (!leftover) continue;
    int error = FileSystem::Unlink(PathOf(name));
    if (error == 0) {
      notes.push_back(
          {false, "removed " + PathOf(name).string() + ", left by an interrupted save"});
    } else {
      notes.push_back({true, Describe(PathOf(name), "remove the leftover", error)});
    }
  }
}

std::string SaveFolder::Recover(const std::vector<std::string>& names,
                                std::vector<Note>& notes) const {
  // The caller's list may already hold notes, so only growth counts as a change.
  const std::size_t before = notes.size();
  std::string problem = RecoverCommit(names, notes);
  // Every note stands for a file renamed or removed.
  if (notes.size() != before) Written();
  return problem;
}

std::string SaveFolder::RecoverCommit(const std::vector<std::string>& names,
                                      std::vector<Note>& notes) const {
  std::filesystem::path path = PathOf(CommitRecord::kFileName);
  FileSystem::Descriptor file;
  int error = FileSystem::OpenOwnForReading(path, file);
  // An unreadable record is not the same as none. Going on as if it were missing would reach
  // RemoveLeftovers and delete the temporaries it may name. ENOENT does go on: no commit was
  // pending, and only leftovers remain to clear.
  if (error != 0 && error != ENOENT && !NameIsDamaged(error)) return Describe(path, "open", error);
  std::string damage;
  if (error == 0) {
    FileSystem::Status status;
    std::vector<std::uint8_t> bytes;
    if ((error = FileSystem::StatusOf(file, status)) == 0 && status.regular) {
      error = FileSystem::ReadUpTo(file, CommitRecord::kMaxBytes + 1, bytes);
    }
    if (error != 0) return Describe(path, "read", error);
    if (!status.regular) {
      damage = "it is not a regular file";
    } else if (auto record = CommitRecord::Parse(bytes)) {
      // Returning here skips RemoveLeftovers, which keeps the temporaries for the next attempt.
      if (std::string problem = FinishCommit(*record.value, names, notes); !problem.empty()) {
        return problem;
      }
    } else {
      damage = record.error;
    }
  } else if (error != ENOENT) {
    damage = FileSystem::Message(error);
  }
  if (!damage.empty()) {
    // Without a readable record the old files stand; its temporaries go below.
    std::filesystem::path aside = path.string() + ".bad-" + FileSystem::RandomSuffix();
    FileSystem::Rename(path, aside);
    notes.push_back({true, path.string() + " cannot be used (" + damage + "); kept it as " +
                               aside.string() + " and kept the files it would have replaced"});
  }
  RemoveLeftovers(names, notes);
  return {};
}

ReadResult<SaveFolder::Aside> SaveFolder::KeepAside(
    const std::string& name, std::chrono::system_clock::time_point now) const {
  std::filesystem::path path = PathOf(name);
  std::string base = path.string() + ".bad-" + UtcStamp(now);
  std::filesystem::path target = base;
  // Never overwrite an earlier bad copy, even from the same second.
  for (int copy = 2; NameExists(target); ++copy) target = base + "-" + std::to_string(copy);
  // A link is tried first because the file then keeps its own name as well, and because linking
  // fails on an existing target instead of replacing it.
  int error = FileSystem::Link(path, target);
  if (error == 0) {
    Written();
    return ReadResult<Aside>::Ok({target, true});
  }
  // The fallback stores its own result in error, so the message below tells why the move failed if
  // one was tried, and why the link failed otherwise.
  if (NoHardLinks(error) && (error = FileSystem::Rename(path, target)) == 0) {
    Written();
    return ReadResult<Aside>::Ok({target, false});
  }
  return ReadResult<Aside>::Fail(Describe(path, "keep aside", error));
}
