// The game's entry: reads the command line, picks a platform and runs the scene.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "game/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(argv0) : self.string();
}

bool EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    std::fprintf(stderr, "unpark: cannot create the data folder '%s': %s\n", path.c_str(),
                 ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const unpark::ParseResult parsed = unpark::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const unpark::CommandLine& cl = *parsed.options;
  if (cl.help) {
    std::fputs(unpark::UsageText().c_str(), stdout);
    return 0;
  }

  engine::RuntimeOptions options;
  options.assetsRoot =
      cl.assetsDir.empty() ? unpark::DefaultAssetsDir(ExecutablePath(argv[0])) : cl.assetsDir;
  options.dataDir = cl.dataDir.empty() ? unpark::DefaultDataDir() : cl.dataDir;
  options.seed = cl.seedGiven ? cl.seed : static_cast<uint64_t>(std::random_device{}());
  options.registerComponents = RegisterGameComponents;
  if (!EnsureFolder(options.dataDir)) return 1;

  if (!cl.headless)
    std::fprintf(stderr, "unpark: this build has no window yet; running headless\n");
  auto platform = std::make_unique<engine::HeadlessPlatform>(
      engine::Vec2(static_cast<float>(cl.width), static_cast<float>(cl.height)));

  engine::Runtime runtime(options, std::move(platform));
  if (!runtime.Boot()) return 1;
  return runtime.Run(cl.frames);
}
