// unpark-sprites: draws every picture the screens load and writes it under the asset root.
// The output depends on nothing but this code, so running it again gives the same files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "SourcePaths.h"
#include "SpriteCatalogue.h"
#include "SpriteWriter.h"

namespace {

// Asked for, the usage goes to stdout; after a mistake, to stderr.
void PrintUsage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: unpark-sprites [--out DIR] [--only GROUP]\n"
               "  --out DIR     asset root to write into (default: %s)\n"
               "  --only GROUP  draw one group only: %s\n",
               UNPARK_SOURCE_ASSETS, SpriteCatalogue::GroupNames().c_str());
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
      if (!SpriteCatalogue::HasGroup(only)) {
        std::fprintf(stderr, "unpark-sprites: unknown group '%s' (groups: %s)\n", only.c_str(),
                     SpriteCatalogue::GroupNames().c_str());
        return 2;
      }
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "unpark-sprites: unexpected argument '%s'\n", arg.c_str());
      PrintUsage();
      return 2;
    }
  }

  std::error_code failure;
  std::filesystem::create_directories(root, failure);
  if (failure) {
    std::fprintf(stderr, "unpark-sprites: cannot create asset root %s: %s\n", root.c_str(),
                 failure.message().c_str());
    return 1;
  }
  SpriteWriter writer(root);
  SpriteCatalogue::DrawAll(writer, only);
  for (const std::string& path : writer.Written()) std::printf("%s\n", path.c_str());
  for (const std::string& error : writer.Errors()) {
    std::fprintf(stderr, "unpark-sprites: %s\n", error.c_str());
  }
  return writer.Errors().empty() ? 0 : 1;
}
