/*
 * Passes file changes on to the page's hooks, one call for however many marks came before it; a
 * missing hook is skipped.
 */
#include "platform/web/WebDataFolder.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, unpark_data_written, (), {
  if (Module.unparkDataWritten) Module.unparkDataWritten();
});
EM_JS(void, unpark_data_store_pending, (), {
  if (Module.unparkStorePending) Module.unparkStorePending();
});
// clang-format on

}  // namespace

namespace engine {

void WebDataFolder::WriteBackIfWritten() {
  if (!written_) return;
  written_ = false;
  unpark_data_written();
}

void WebDataFolder::StorePending() {
  // A change marked during this frame is announced first, before the page stores what is pending.
  WriteBackIfWritten();
  unpark_data_store_pending();
}

}  // namespace engine
