#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace unpark {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool verbose = false;  // info lines on stderr too, not only in the log file
  bool headless = false;
  long frames = 0;              // 0: until the game quits
  int autoplay = 0;             // levels for the bot to play; 0: no bot
  int monkey = 0;               // random runs for the monkey to play headless; 0: none
  bool monkeyCoverage = false;  // the monkey fails unless its runs won and reached every screen
  int startLevel = 0;  // a test run on a fresh progress starting on this level; 0: the saved one
  std::string dataDir;
  std::string assetsDir;
  uint64_t seed = 0;
  bool seedGiven = false;
  int width = 540;
  int height = 960;
  bool sizeGiven = false;  // --size: the window keeps that size whatever the display
  int fps = 0;             // frames a second where the display does not pace them; 0: its rate
  std::string screenshot;
  std::string language;  // "zh" or "en"; "" follows the locale
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // one line naming the flag at fault
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// For options that come from a link (the browser page's address): the arguments without each
// option the game would refuse, so that a link never stops the game; `refused` gets each one's
// reason.
std::vector<std::string> WithoutRefusedOptions(const std::vector<std::string>& args,
                                               std::vector<std::string>& refused);
std::string UsageText();
// "unpark <version>".
std::string VersionText();

// The languages the game's screens are written in; the first is the default.
const std::vector<std::string>& Languages();
// The language of a locale name as the environment gives it ("en_GB.UTF-8", "de_DE", "zh_CN",
// "C"): Chinese for a Chinese locale, English for any other named language, and the default,
// Chinese, for a locale that names none ("C", "POSIX", "").
std::string LanguageOfLocale(const std::string& locale);
// The screens' language: the one asked for when given, else the environment's locale
// (LC_ALL, then LC_MESSAGES, then LANG; the first that is set decides).
std::string ChooseLanguage(const std::string& asked);

// The data folder when none is given: $XDG_DATA_HOME/unpark, else ~/.local/share/unpark.
std::string DefaultDataDir();
// The assets when none are given: ../share/unpark beside the binary, else the source tree's.
std::string DefaultAssetsDir(const std::string& executablePath);

}  // namespace unpark
