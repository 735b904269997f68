#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "storage/ReadResult.h"

// The small file that turns replacing several files into one step. Every new file is first
// written and flushed under a temporary name; then this record, naming each temporary, the file
// it replaces, its size and its checksum, takes its own name in one rename; only then are the
// temporaries renamed. A start that finds the record finishes the renames it names; without
// one, temporaries are leftovers and are removed. Its text is strict, so that any record read
// back is exactly what Format wrote:
//
//   unpark-save-commit 1
//   Car.bin.tmp-0123456789ab Car.bin 1234 89abcdef01234567
//   ...
//   end 0123456789abcdef            (checksum of every line above)
class CommitRecord {
 public:
  static constexpr const char* kFileName = "save.commit";
  // More than the game ever replaces at once, few enough to keep reading it trivial.
  static constexpr std::size_t kMaxEntries = 8;
  static constexpr std::size_t kMaxBytes = 4096;
  static constexpr std::uint64_t kMaxFileSize = 16u << 20;

  struct Entry {
    std::string temporary;
    std::string target;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    bool operator==(const Entry&) const = default;
  };

  std::vector<Entry> entries;

  std::string Format() const;
  static ReadResult<CommitRecord> Parse(std::span<const std::uint8_t> bytes);

  // The temporary name of a file: "<target>.tmp-" and a unique suffix.
  static std::string TemporaryName(const std::string& target, const std::string& suffix);
  // Whether a name is a temporary of `target` (any suffix, the old fixed ".tmp" included).
  static bool IsTemporaryOf(const std::string& name, const std::string& target);

  bool operator==(const CommitRecord&) const = default;
};
