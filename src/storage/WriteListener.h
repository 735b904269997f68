#pragma once

#include <functional>

// Told after the data folder's files changed on disk (a save replaced them, a damaged file was
// kept aside, an interrupted save was finished). A platform whose files live only in memory
// until it copies them elsewhere (the browser's) copies them then.
using WriteListener = std::function<void()>;
