#include "app/StartOptions.h"

#include <random>

#include "game/GameComponents.h"

namespace unpark {

engine::RuntimeOptions RuntimeOptionsFor(const CommandLine& cl, const StartDefaults& defaults) {
  engine::RuntimeOptions options;
  options.assetsRoot = cl.assetsDir.empty() ? defaults.assetsDir : cl.assetsDir;
  options.dataDir = cl.dataDir.empty() ? defaults.dataDir : cl.dataDir;
  options.seed = cl.seedGiven ? cl.seed : static_cast<uint64_t>(std::random_device{}());
  options.language = cl.language.empty() ? defaults.language : cl.language;
  options.registerComponents = RegisterGameComponents;
  return options;
}

}  // namespace unpark
