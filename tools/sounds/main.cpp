// unpark-sounds: synthesizes the game's sound effects into <asset root>/Sound/<name>.ogg.
// Every random choice comes from a fixed seed, so running it again gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "OggFile.h"
#include "SoundBank.h"
#include "SourcePaths.h"

namespace {

// Asked for, the usage goes to stdout; after a mistake, to stderr.
void PrintUsage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: unpark-sounds [--out DIR] [--only NAME]\n"
               "  --out DIR    asset root to write into (default: %s)\n"
               "  --only NAME  write one effect only, by clip name (carOver, sea, ...)\n",
               UNPARK_SOURCE_ASSETS);
}

bool Known(const std::string& name) {
  for (const SoundBank::Effect& effect : SoundBank::All()) {
    if (effect.name == name) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = UNPARK_SOURCE_ASSETS;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      root = argv[++i];
    } else if (arg == "--only" && hasValue) {
      only = argv[++i];
      if (!Known(only)) {
        std::fprintf(stderr, "unpark-sounds: no effect named '%s'\n", only.c_str());
        return 2;
      }
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "unpark-sounds: unexpected argument '%s'\n", arg.c_str());
      PrintUsage();
      return 2;
    }
  }

  std::filesystem::path folder = root / "Sound";
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) {
    std::fprintf(stderr, "unpark-sounds: cannot create folder %s: %s\n", folder.c_str(),
                 failure.message().c_str());
    return 1;
  }
  int errors = 0;
  const std::vector<SoundBank::Effect>& effects = SoundBank::All();
  for (size_t i = 0; i < effects.size(); ++i) {
    const SoundBank::Effect& effect = effects[i];
    if (!only.empty() && effect.name != only) continue;
    std::string path = (folder / (effect.name + ".ogg")).string();
    std::string error;
    // Each effect keeps its own stream serial number, so its bytes never depend on the others.
    if (OggFile::Write(path, effect.build(), static_cast<unsigned>(i + 1), error)) {
      std::printf("%s\n", path.c_str());
      // The WAV files written before the sounds were compressed would still be shipped.
      std::filesystem::remove(folder / (effect.name + ".wav"), failure);
    } else {
      std::fprintf(stderr, "unpark-sounds: %s\n", error.c_str());
      ++errors;
    }
  }
  return errors == 0 ? 0 : 1;
}
