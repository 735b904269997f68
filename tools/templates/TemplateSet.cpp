/*
 * Holds generated files in memory as path and bytes, then either writes them under a root folder
 * or compares them with what is there. Templates are printed to text when added, so Write and
 * Check work on the same bytes. Both go on after a failure and return the list of problems, empty
 * when there were none.
 */
#include "TemplateSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "JsonStyle.h"

namespace {

bool ReadAll(const std::filesystem::path& file, std::string& bytes) {
  // Binary mode here and in Write keeps line endings untouched, so the comparison is byte for
  // byte.
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

void TemplateSet::AddTemplate(const std::string& resourcePath, const Node& root) {
  AddFile(resourcePath + ".json", JsonStyle::Print(root.ToJson()));
}

// Duplicate paths aren't rejected: Write leaves the later bytes on disk, and Check then reports
// the earlier entry if its bytes differ.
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
    if (!out) problems.push_back("cannot write " + target.string());
  }
  return problems;
}

std::vector<std::string> TemplateSet::Check(
    const std::filesystem::path& root, const std::vector<std::string>& generatedFolders) const {
  std::vector<std::string> problems;
  for (const File& file : files_) {
    std::string existing;
    if (!ReadAll(root / file.path, existing))
      problems.push_back(file.path + ": missing");
    else if (existing != file.bytes)
      problems.push_back(file.path + ": differs from the generator's output");
  }
  // The second pass looks for leftovers, such as the model of a length no longer made. A folder
  // that can't be opened is passed over here; the files expected in it have been reported above.
  for (const std::string& folder : generatedFolders) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file()) continue;
      // Made relative to the root with forward slashes, to match the form of the stored paths on
      // any platform.
      const std::string path = std::filesystem::relative(it->path(), root).generic_string();
      if (!Generates(path)) problems.push_back(path + ": not made by the generator");
    }
  }
  return problems;
}
