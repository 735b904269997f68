#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "SourcePaths.h"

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
         "  --monkey N            N random runs headless from random saves, checking the\n"
         "                        game's invariants after every frame (with --seed S)\n"
         "  --monkey-coverage     the monkey fails unless its runs won a level and came to\n"
         "                        every screen that pays\n"
         "  --data-dir DIR        where the save files live\n"
         "  --level N             for tests: start a fresh progress on level N (the data\n"
         "                        folder must hold no save files)\n"
         "  --assets DIR          the game's resources\n"
         "  --seed S              seed of the random generator\n"
         "  --size WxH            window size in pixels (default 540x960, smaller where\n"
         "                        that does not fit the display)\n"
         "  --fps N               frames a second where the display does not pace them\n"
         "                        (default: the display's refresh rate, else 60)\n"
         "  --screenshot FILE     write a PNG of the last frame and exit\n"
         "  --lang zh|en          the screens' language (default: zh for a Chinese locale,\n"
         "                        en for any other, zh when the locale names none)\n"
         "  --verbose             print every log line, not only warnings and errors\n"
         "  --version             print the version\n"
         "  --help                this text\n"
         "The log of the last run is unpark.log in the data folder, the one before in\n"
         "unpark.log.1.\n";
}

std::string VersionText() {
  return std::string("unpark ") + UNPARK_VERSION + "\n";
}

const std::vector<std::string>& Languages() {
  static const std::vector<std::string> languages = {"zh", "en"};
  return languages;
}

std::string LanguageOfLocale(const std::string& locale) {
  // The language is what stands before the territory, the encoding and the modifier.
  const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
  std::string lower;
  for (char c : language) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "zh") return "zh";
  // A plain C or POSIX locale says nothing about the player's language.
  if (lower.empty() || lower == "c" || lower == "posix") return Languages().front();
  // Whoever reads neither of the game's languages reads English more likely than Chinese.
  return "en";
}

std::string ChooseLanguage(const std::string& asked) {
  if (!asked.empty()) return asked;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
  return Languages().front();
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
      {"--monkey",
       [&](const std::string& v) {
         return ParseNumber(v, cl.monkey) && cl.monkey > 0 ? "" : "a positive number of runs";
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
      {"--level",
       [&](const std::string& v) {
         return ParseNumber(v, cl.startLevel) && cl.startLevel > 0 && cl.startLevel <= 10'000'000
                    ? ""
                    : "a level number from 1 to 10000000";
       }},
      {"--seed",
       [&](const std::string& v) {
         cl.seedGiven = true;
         return ParseNumber(v, cl.seed) ? "" : "a non-negative integer";
       }},
      {"--size",
       [&](const std::string& v) {
         cl.sizeGiven = true;
         return ParseSize(v, cl.width, cl.height) ? "" : "WIDTHxHEIGHT between 64 and 8192";
       }},
      {"--fps",
       [&](const std::string& v) {
         return ParseNumber(v, cl.fps) && cl.fps >= 1 && cl.fps <= 1000
                    ? ""
                    : "a number of frames a second from 1 to 1000";
       }},
      {"--screenshot",
       [&](const std::string& v) {
         cl.screenshot = v;
         return v.empty() ? "a file name" : "";
       }},
      {"--lang",
       [&](const std::string& v) {
         cl.language = v;
         const auto& known = Languages();
         return std::find(known.begin(), known.end(), v) != known.end() ? "" : "zh or en";
       }},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else if (arg == "--version") {
      cl.version = true;
    } else if (arg == "--monkey-coverage") {
      cl.monkeyCoverage = true;
    } else if (arg == "--verbose") {
      cl.verbose = true;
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

std::vector<std::string> WithoutRefusedOptions(const std::vector<std::string>& args,
                                               std::vector<std::string>& refused) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < args.size();) {
    // An option alone, else with the value after it (unless that is the next option); else
    // what it took goes.
    const ParseResult alone = ParseCommandLine({args[i]});
    const bool valueFollows = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    const size_t taken = alone.options || !valueFollows ? 1 : 2;
    const std::vector<std::string> option(args.begin() + static_cast<std::ptrdiff_t>(i),
                                          args.begin() + static_cast<std::ptrdiff_t>(i + taken));
    const ParseResult parsed = taken == 1 ? alone : ParseCommandLine(option);
    if (parsed.options)
      kept.insert(kept.end(), option.begin(), option.end());
    else
      refused.push_back(parsed.error);
    i += taken;
  }
  return kept;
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
  // An installed game uses the assets installed with it, even where the tree it was built
  // from still exists; a build in the tree finds nothing there and uses the tree's own.
  const fs::path beside =
      (fs::path(executablePath).parent_path() / ".." / "share" / "unpark").lexically_normal();
  if (fs::exists(beside / "Main.json", ec)) return beside.string();
  if (fs::exists(fs::path(UNPARK_SOURCE_ASSETS) / "Main.json", ec)) return UNPARK_SOURCE_ASSETS;
  return beside.string();
}

}  // namespace unpark
