#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Files the save tests read and write: the sample saves under corpus/ (written by the reference
// serializer) and plain byte files.
namespace save_test {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path CorpusPath(const std::string& name);
Bytes Corpus(const std::string& name);
Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
// Empty when equal; otherwise the first offset where they differ, with the bytes around it in
// hex, which says far more than two dumped vectors.
std::string Difference(const Bytes& actual, const Bytes& expected);
// Names of the files in a folder, sorted, without the data folder's lock file.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

}  // namespace save_test
