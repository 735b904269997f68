// unpark-houses: writes the house scene's models, their row pictures, the scene's boot
// template and the house configuration under the asset root. The output depends on nothing
// but this code, so running it again gives the same files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "Economy.h"
#include "HouseDesign.h"
#include "HouseSceneAssets.h"
#include "SourcePaths.h"

namespace {

// Asked for, the usage goes to stdout; after a mistake, to stderr.
void PrintUsage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: unpark-houses [--out DIR]\n"
               "  --out DIR  asset root to write into (default: %s)\n",
               UNPARK_SOURCE_ASSETS);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = UNPARK_SOURCE_ASSETS;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "unpark-houses: unexpected argument '%s'\n", arg.c_str());
      PrintUsage();
      return 2;
    }
  }

  AssetFolder folder(root);
  std::vector<std::string> problems;
  WriteHouseAssets(folder, AllHouseDesigns(), GameEconomy(), problems);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "unpark-houses: %s\n", problem.c_str());
  for (const std::string& error : folder.Errors())
    std::fprintf(stderr, "unpark-houses: %s\n", error.c_str());
  if (!problems.empty() || !folder.Errors().empty()) return 1;
  std::printf("unpark-houses: wrote %zu files under %s\n", folder.Written().size(),
              root.string().c_str());
  return 0;
}
