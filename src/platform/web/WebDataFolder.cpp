#include "platform/web/WebDataFolder.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(void, unpark_data_write_back, (), {
  if (Module.unparkWriteBack) Module.unparkWriteBack();
});
// clang-format on

}  // namespace

namespace engine {

void WebDataFolder::WriteBackIfWritten() {
  if (!written_) return;
  WriteBack();
}

void WebDataFolder::WriteBack() {
  written_ = false;
  unpark_data_write_back();
}

}  // namespace engine
