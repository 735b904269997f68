#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace unpark {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string UsageText() {
  return "usage: unpark [options]\n"
         "  --headless            run without a window\n"
         "  --frames N            stop after N frames\n"
         "  --autoplay N          the bot plays N levels through simulated flicks\n"
         "  --data-dir DIR        where the save files live\n"
         "  --assets DIR          the game's resources\n"
         "  --seed S              seed of the random generator\n"
         "  --size WxH            window size in pixels (default 540x960)\n"
         "  --screenshot FILE     write a PNG of the last frame and exit\n"
         "  --help                this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  using Handler = std::function<std::string(const std::string&)>;
  const std::map<std::string, Handler> withValue = {
      {"--frames",
       [&](const std::string& v) {
         return ParseNumber(v, cl.frames) && cl.frames > 0 ? "" : "a positive number of frames";
       }},
      {"--autoplay",
       [&](const std::string& v) {
         return ParseNumber(v, cl.autoplay) && cl.autoplay > 0 ? "" : "a positive number of levels";
       }},
      {"--data-dir",
       [&](const std::string& v) {
         cl.dataDir = v;
         return v.empty() ? "a folder" : "";
       }},
      {"--assets",
       [&](const std::string& v) {
         cl.assetsDir = v;
         return v.empty() ? "a folder" : "";
       }},
      {"--seed",
       [&](const std::string& v) {
         cl.seedGiven = true;
         return ParseNumber(v, cl.seed) ? "" : "a non-negative integer";
       }},
      {"--size",
       [&](const std::string& v) {
         return ParseSize(v, cl.width, cl.height) ? "" : "WIDTHxHEIGHT between 64 and 8192";
       }},
      {"--screenshot",
       [&](const std::string& v) {
         cl.screenshot = v;
         return v.empty() ? "a file name" : "";
       }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (auto it = withValue.find(arg); it != withValue.end()) {
      if (i + 1 >= args.size()) return {std::nullopt, "unpark: " + arg + " needs a value"};
      const std::string& value = args[++i];
      const std::string expected = it->second(value);
      if (!expected.empty())
        return {std::nullopt, "unpark: " + arg + " expects " + expected + ", got '" + value + "'"};
    } else {
      return {std::nullopt, "unpark: unknown option '" + arg + "' (see --help)"};
    }
  }
  return {cl, ""};
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/unpark";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/unpark";
  return "unpark-data";
}

std::string DefaultAssetsDir(const std::string& executablePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(fs::path(UNPARK_SOURCE_ASSETS) / "Main.json", ec)) return UNPARK_SOURCE_ASSETS;
  const fs::path beside = fs::path(executablePath).parent_path() / ".." / "share" / "unpark";
  return beside.lexically_normal().string();
}

}  // namespace unpark
