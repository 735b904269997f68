#include "game/core/Task.h"

#include <utility>

Task::Task(std::string n, int p, int t, int c, bool f)
    : name(std::move(n)), progress(p), target(t), coin(c), isGet(f) {}
