#pragma once

#include <string>

#include "app/CommandLine.h"
#include "engine/app/Runtime.h"

namespace unpark {

// What the platform that starts the game supplies where the command line says nothing.
struct StartDefaults {
  std::string assetsDir;
  std::string dataDir;
  // The language the player's locale (the environment's, the browser's) chooses.
  std::string language;
};

// The runtime's options for a command line, the same for the desktop, the browser and the
// monkey: the folders, seed and language given, else the defaults (and a random seed), with the
// game's component types registered.
engine::RuntimeOptions RuntimeOptionsFor(const CommandLine& cl, const StartDefaults& defaults);

}  // namespace unpark
