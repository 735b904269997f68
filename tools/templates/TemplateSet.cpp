/*
 * Collects generated files in memory as relative paths with their bytes, then either writes them
 * under a root folder or compares them with what is on disk there. Templates become JSON text as
 * they are added, so both paths work from the same finished bytes. Add everything before calling
 * Write or Check, since they see only what the list holds by then. Problems are gathered as
 * messages rather than ending the run at the first bad file.
 */
#include "TemplateSet.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "JsonStyle.h"
#include "storage/InputFile.h"

namespace {

// The file as it is on disk, read no further than one byte past what it should hold: a larger
// file differs anyway, and a FIFO or a folder in its place is never waited on or read. Why it
// cannot be compared, or empty.
std::string ReadAtMost(const std::filesystem::path& file, std::size_t expected,
                       std::string& bytes) {
  auto read = InputFile::Read(file, expected + 1, "the generated file");
  if (!read) return read.error;
  bytes.assign(read.value->begin(), read.value->end());
  return {};
}

}  // namespace

void TemplateSet::AddTemplate(const std::string& resourcePath, const Node& root) {
  AddFile(resourcePath + ".json", JsonStyle::Print(root.ToJson()));
}

// Paths are not checked for duplicates: with two entries for one path, Write leaves the later
// bytes on disk, and Check then reports the earlier entry if its bytes differ.
void TemplateSet::AddFile(const std::string& filePath, std::string bytes) {
  files_.push_back({filePath, std::move(bytes)});
}

bool TemplateSet::Generates(const std::string& path) const {
  return std::any_of(files_.begin(), files_.end(),
                     [&path](const File& file) { return file.path == path; });
}

std::vector<std::string> TemplateSet::Write(const std::filesystem::path& root) const {
  std::vector<std::string> problems;
  for (const File& file : files_) {
    const std::filesystem::path target = root / file.path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
      problems.push_back("cannot create " + target.parent_path().string() + ": " + error.message());
      continue;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // A failed open also leaves the stream in a failed state, so this test covers it too.
    if (!out) problems.push_back("cannot write " + target.string());
  }
  return problems;
}

std::vector<std::string> TemplateSet::Check(
    const std::filesystem::path& root, const std::vector<std::string>& generatedFolders) const {
  std::vector<std::string> problems;
  for (const File& file : files_) {
    std::string existing;
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link goes on to the read instead
    // of counting as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(root / file.path, error)))
      problems.push_back(file.path + ": missing");
    else if (std::string problem = ReadAtMost(root / file.path, file.bytes.size(), existing);
             !problem.empty())
      problems.push_back(problem);
    else if (existing != file.bytes)
      problems.push_back(file.path + ": differs from the generator's output");
  }
  for (const std::string& folder : generatedFolders) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file()) continue;
      // Forward slashes and a path relative to root are needed to match the stored form, such as
      // "Car/2x2.json".
      const std::string path = std::filesystem::relative(it->path(), root).generic_string();
      if (!Generates(path)) problems.push_back(path + ": not made by the generator");
    }
  }
  return problems;
}
