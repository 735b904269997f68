#include "AssetFolder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {

using Json = nlohmann::ordered_json;

bool IsFlat(const Json& value) {
  if (!value.is_array()) return !value.is_object();
  for (const Json& item : value)
    if (item.is_structured()) return false;
  return true;
}

// Objects one member a line, arrays of plain values on one line: short files that read well
// and give small diffs when a model changes.
void Print(const Json& value, int depth, std::ostringstream& out) {
  const std::string inner(2 * (depth + 1), ' '), outer(2 * depth, ' ');
  if (IsFlat(value)) {
    out << value.dump();
    return;
  }
  const bool isObject = value.is_object();
  out << (isObject ? "{\n" : "[\n");
  size_t index = 0;
  for (auto item = value.begin(); item != value.end(); ++item, ++index) {
    out << inner;
    if (isObject) out << Json(item.key()).dump() << ": ";
    Print(item.value(), depth + 1, out);
    out << (index + 1 < value.size() ? ",\n" : "\n");
  }
  out << outer << (isObject ? "}" : "]");
}

}  // namespace

std::filesystem::path AssetFolder::Prepare(const std::string& resourcePath, const char* extension) {
  std::filesystem::path file = root_ / (resourcePath + extension);
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) {
    errors_.push_back("cannot create folder " + file.parent_path().string() + ": " +
                      failure.message());
    return {};
  }
  return file;
}

void AssetFolder::WriteJson(const std::string& resourcePath, const nlohmann::ordered_json& json) {
  const std::filesystem::path file = Prepare(resourcePath, ".json");
  if (file.empty()) return;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::ostringstream text;
  Print(json, 0, text);
  out << text.str() << '\n';
  out.close();
  if (!out) {
    errors_.push_back("cannot write " + file.string());
    return;
  }
  written_.push_back(file.string());
}

void AssetFolder::WritePng(const std::string& resourcePath, const Picture& picture) {
  const std::filesystem::path file = Prepare(resourcePath, ".png");
  if (file.empty()) return;
  std::string error;
  if (!SavePng(picture, file.string(), error)) {
    errors_.push_back(error);
    return;
  }
  written_.push_back(file.string());
}
