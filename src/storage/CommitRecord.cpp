/*
 * Turns a list of file replacements into checksummed text and reads it back. Format writes a
 * header, one line per entry and an end line whose checksum covers every byte before it. Parse
 * works from the outside in: length, final newline and checksum first, then the header and
 * entries, so no entry is read from a body that fails its checksum. The first broken rule ends the
 * parse with a message.
 */
#include "storage/CommitRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "storage/Checksum.h"

namespace {

constexpr const char* kHeader = "unpark-save-commit 1";
// FileSystem::RandomSuffix prints this many digits; ParseEntry refuses a suffix of another length.
constexpr std::size_t kSuffixLength = 12;
constexpr std::size_t kMaxNameLength = 64;

std::string Hex(std::uint64_t value, int digits) {
  // Sixteen digits and the terminating null: the largest 64-bit value just fits.
  char text[17];
  std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
  return text;
}

bool IsLowerHex(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
}

// A plain file name: no folder, nothing a shell or a path could read differently.
bool IsPlainName(std::string_view name) {
  // Both dot names would pass the character test below, yet they mean folders.
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

// Splits at single spaces; empty fields (two spaces, a leading space) make it fail.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t space = line.find(' ', start);
    // For the last field `space` is npos, so the length runs past the end and substr cuts it
    // there. Two spaces in a row yield an empty field between them, which is left for the caller
    // to refuse.
    fields.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return fields;
    start = space + 1;
  }
}

// A decimal without sign or leading zeros.
bool ParseDecimal(std::string_view text, std::uint64_t limit, std::uint64_t& value) {
  // The largest 64-bit value has 20 digits. "0" passes but "007" does not, so each number has one
  // spelling.
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value <= limit;
}

bool ParseHex(std::string_view text, std::uint64_t& value) {
  // from_chars would take capitals too, so they are refused here. Sixteen hex digits always fit 64
  // bits, which is why its result needs no check.
  if (text.size() != 16 || !IsLowerHex(text)) return false;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return true;
}

ReadResult<CommitRecord::Entry> ParseEntry(std::string_view line) {
  using Result = ReadResult<CommitRecord::Entry>;
  std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != 4)
    return Result::Fail("an entry has " + std::to_string(fields.size()) + " fields instead of 4");
  CommitRecord::Entry entry{std::string(fields[0]), std::string(fields[1]), 0, 0};
  if (!IsPlainName(entry.target)) return Result::Fail("an entry names a bad file");
  std::string prefix = entry.target + ".tmp-";
  // A temporary shorter than the prefix would make substr throw, hence the min: the suffix is then
  // empty and the test below fails. For "Car.bin.tmp-0123456789ab" the prefix takes 12 characters
  // and leaves 12.
  std::string_view suffix =
      std::string_view(entry.temporary).substr(std::min(prefix.size(), entry.temporary.size()));
  if (entry.temporary.compare(0, prefix.size(), prefix) != 0 || suffix.size() != kSuffixLength ||
      !IsLowerHex(suffix)) {
    return Result::Fail("entry for " + entry.target + " names a file that is not its temporary");
  }
  if (!ParseDecimal(fields[2], CommitRecord::kMaxFileSize, entry.size)) {
    return Result::Fail("entry for " + entry.target + " has a bad size");
  }
  if (!ParseHex(fields[3], entry.checksum)) {
    return Result::Fail("entry for " + entry.target + " has a bad checksum");
  }
  return Result::Ok(std::move(entry));
}

}  // namespace

std::string CommitRecord::TemporaryName(const std::string& target, const std::string& suffix) {
  return target + ".tmp-" + suffix;
}

// Looser than ParseEntry, as the suffix itself is not checked: "Car.bin.tmp" and "Car.bin.tmp-x"
// belong to "Car.bin", "Car.bin.tmpx" does not.
bool CommitRecord::IsTemporaryOf(const std::string& name, const std::string& target) {
  std::string prefix = target + ".tmp";
  return name.size() >= prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         (name.size() == prefix.size() || name[prefix.size()] == '-');
}

std::string CommitRecord::Format() const {
  std::string text = std::string(kHeader) + "\n";
  for (const Entry& entry : entries) {
    text += entry.temporary + " " + entry.target + " " + std::to_string(entry.size) + " " +
            Hex(entry.checksum, 16) + "\n";
  }
  // Views `text` in place, so `text` must not change until the checksum is taken.
  auto body = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return text + "end " + Hex(Checksum::Fnv1a(body), 16) + "\n";
}

ReadResult<CommitRecord> CommitRecord::Parse(std::span<const std::uint8_t> bytes) {
  using Result = ReadResult<CommitRecord>;
  // Eight entries with the longest names and sizes come to 1426 bytes, so a record that meets the
  // other rules never reaches this limit.
  if (bytes.size() > kMaxBytes) return Result::Fail("the commit record is too long");
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.empty() || text.back() != '\n') return Result::Fail("the commit record is cut short");
  // Starts before the final newline to find the one that ends the body. For a lone newline the
  // subtraction wraps round, the search finds that newline, and the empty last line is refused
  // below.
  std::size_t endLine = text.rfind('\n', text.size() - 2);
  if (endLine == std::string_view::npos) return Result::Fail("the commit record has one line");
  std::string_view body = text.substr(0, endLine + 1);
  std::uint64_t checksum = 0;
  std::string_view last = text.substr(endLine + 1, text.size() - endLine - 2);
  if (last.substr(0, 4) != "end " || !ParseHex(last.substr(4), checksum)) {
    return Result::Fail("the commit record does not end with its checksum");
  }
  // The body keeps its last newline, so these are the same bytes Format hashed.
  if (checksum != Checksum::Fnv1a(std::span(bytes.data(), body.size()))) {
    return Result::Fail("the commit record does not match its checksum");
  }
  std::size_t lineEnd = body.find('\n');
  if (body.substr(0, lineEnd) != kHeader) return Result::Fail("this is not a commit record");
  CommitRecord record;
  // The body ends with a newline, so the find below always succeeds and `start` finally lands on
  // body.size().
  for (std::size_t start = lineEnd + 1; start < body.size(); start = lineEnd + 1) {
    lineEnd = body.find('\n', start);
    // Tested before the entry is added: the eighth is accepted, a ninth refused.
    if (record.entries.size() == kMaxEntries) return Result::Fail("the commit record is too long");
    auto entry = ParseEntry(body.substr(start, lineEnd - start));
    if (!entry) return Result::Fail(entry.error);
    // With two entries for one target, the later rename would replace the file the earlier one put
    // there.
    bool twice = std::any_of(record.entries.begin(), record.entries.end(),
                             [&](const Entry& e) { return e.target == entry.value->target; });
    if (twice) return Result::Fail(entry.value->target + " is named twice in the commit record");
    record.entries.push_back(std::move(*entry.value));
  }
  if (record.entries.empty()) return Result::Fail("the commit record names no file");
  return Result::Ok(std::move(record));
}
