#include "platform/web/WebDataFolder.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// clang-format off
EM_JS(void, unpark_data_write_back, (), {
  if (Module.unparkWriteBack) Module.unparkWriteBack();
});
// clang-format on

// The file system stamps times in whole seconds, and a save keeps its size: two saves in one
// second differ only in their bytes, and save files are small enough to read each frame.
constexpr std::uintmax_t kLargestHashed = 1u << 20;

std::uint64_t ContentHash(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::uint64_t hash = 1469598103934665603ull;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
    hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
  return hash;
}

}  // namespace

namespace engine {

WebDataFolder::WebDataFolder(std::string folder)
    : folder_(std::move(folder)), written_(Signature()) {}

std::string WebDataFolder::Signature() const {
  namespace fs = std::filesystem;
  std::string signature;
  std::error_code ec;
  if (folder_.empty()) return signature;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat info {};
    if (::stat(it->path().c_str(), &info) != 0) continue;
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    const bool hashed = S_ISREG(info.st_mode) && size <= kLargestHashed;
    signature += it->path().filename().string() + ':' + std::to_string(size) + ':' +
                 std::to_string(info.st_mtime) + ':' +
                 std::to_string(hashed ? ContentHash(it->path()) : 0) + '\n';
  }
  return signature;
}

void WebDataFolder::WriteBackIfChanged() {
  std::string now = Signature();
  if (now == written_) return;
  written_ = std::move(now);
  unpark_data_write_back();
}

void WebDataFolder::WriteBack() {
  written_ = Signature();
  unpark_data_write_back();
}

}  // namespace engine
