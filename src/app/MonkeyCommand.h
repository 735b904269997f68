#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/Runtime.h"

namespace unpark {

struct MonkeyOptions {
  int runs = 0;
  // What every run boots with: the assets, the language; its seed is the monkey's seed S.
  engine::RuntimeOptions runtime;
  // Where each run's save files live while it plays; empty: a temporary folder.
  std::string dataDir;
  // Fail unless the runs won a level and came to every screen that pays.
  bool requireCoverage = false;
};

// unpark --monkey N --seed S: N runs of the game headless, run r from a random saved state
// drawn with seed S + r, played by random actions (MonkeyHand) with the invariants checked
// after every frame (MonkeyWatch), then led back to a playable lot (MonkeyEscape). Stops at
// the first broken invariant with the run, the seed that replays it alone (--monkey 1 --seed
// S + r) and the last actions. Exit code 0 when every run kept every invariant (and, when
// asked, reached a win and every paying screen).
int RunMonkey(const MonkeyOptions& options, const std::function<void(const std::string&)>& print);

}  // namespace unpark
