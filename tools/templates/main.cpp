// unpark-templates: writes the lot's object templates (cars, skin models, road, markings,
// railings, obstacles, pedestrian, themes) and the markings' textures under the asset root,
// or with --check says which files there differ from what it would write. The output
// depends on nothing but this code.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CarTemplates.h"
#include "LotTemplates.h"
#include "SkinModels.h"
#include "SourcePaths.h"
#include "TemplateSet.h"
#include "ThemeTemplates.h"

namespace {

// Asked for, the usage goes to stdout; after a mistake, to stderr.
void PrintUsage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: unpark-templates [--out DIR] [--check]\n"
               "  --out DIR  asset root (default: %s)\n"
               "  --check    compare the files under the root with the generator's output\n",
               UNPARK_SOURCE_ASSETS);
}

TemplateSet MakeAll() {
  TemplateSet set;
  CarTemplates::AddAll(set);
  SkinModels::AddAll(set, CarTemplates::kMinLength, CarTemplates::kMaxLength);
  LotTemplates::AddAll(set);
  ThemeTemplates::AddAll(set);
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = UNPARK_SOURCE_ASSETS;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      root = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "unpark-templates: unexpected argument '%s'\n", arg.c_str());
      PrintUsage();
      return 2;
    }
  }

  const TemplateSet set = MakeAll();
  const std::vector<std::string> problems =
      check ? set.Check(root, {"Car", "Scene"}) : set.Write(root);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "unpark-templates: %s\n", problem.c_str());
  if (!problems.empty()) {
    if (check) std::fprintf(stderr, "unpark-templates: run it without --check to rewrite them\n");
    return 1;
  }
  std::printf("%s %zu files under %s\n", check ? "checked" : "wrote", set.size(), root.c_str());
  return 0;
}
