/*
 * Reads and writes whole files as bytes for the save tests, finds the reference files in the
 * source tree, and describes how two byte sequences differ. Failures to open or write throw, so a
 * test stops there instead of comparing empty data. Difference returns an empty string for equal
 * input, which lets a test compare its result with "" and get a readable message when it fails.
 */
#include "SaveTestFiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "SourcePaths.h"

namespace save_test {

// The path is built from the source assets folder, so it doesn't depend on the current directory.
std::filesystem::path CorpusPath(const std::string& name) {
  return std::filesystem::path(UNPARK_SOURCE_ASSETS).parent_path() / "tests" / "game" / "core" /
         "corpus" / name;
}

Bytes Corpus(const std::string& name) {
  return ReadBytes(CorpusPath(name));
}

// An empty file gives empty bytes, while one that can't be opened throws. The stream buffer
// iterators are needed because formatted reading would skip whitespace bytes.
Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one check covers both opening
  // and writing.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

namespace {

std::string HexAround(const Bytes& bytes, std::size_t at) {
  std::string text;
  // Shows up to 8 bytes before the position and 15 after it: for 20, bytes 12 to 35. The test for
  // less than 8 keeps the unsigned subtraction from wrapping. If the position is the end of the
  // data, no byte gets brackets.
  for (std::size_t i = at < 8 ? 0 : at - 8; i < bytes.size() && i < at + 16; ++i) {
    char byte[8];
    std::snprintf(byte, sizeof byte, i == at ? " [%02x]" : " %02x", bytes[i]);
    text += byte;
  }
  return text;
}

}  // namespace

std::string Difference(const Bytes& actual, const Bytes& expected) {
  if (actual == expected) return {};
  // If one sequence is the start of the other, this stops at the shorter one's length, so sizes 3
  // and 5 can report byte 3.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
         ", first difference at byte " + std::to_string(at) +
         "\n  actual:  " + HexAround(actual, at) + "\n  expected:" + HexAround(expected, at);
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The lock file the store keeps while it runs says nothing about the saves.
    if (entry.path().filename() == "unpark.lock") continue;
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no set order, so the names are sorted to let tests compare them with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace save_test
