/*
 * Asks the page's loader which resources are still on their way and has Resources take in what
 * landed; without a loader the answers are no or zero.
 */
#include "platform/web/WebResourceArrivals.h"

#include <emscripten/emscripten.h>

#include <string>

#include "engine/resources/Resources.h"

namespace {

EM_JS(int, unpark_assets_loaded_by_page, (), { return Module.unparkAssets ? 1 : 0; });

EM_JS(int, unpark_assets_coming, (const char* prefix),
      { return Module.unparkAssets && Module.unparkAssets.coming(UTF8ToString(prefix)) ? 1 : 0; });

EM_JS(void, unpark_assets_hurry, (const char* prefix), {
  if (Module.unparkAssets) Module.unparkAssets.hurry(UTF8ToString(prefix));
});

EM_JS(int, unpark_assets_landed, (),
      { return Module.unparkAssets ? Module.unparkAssets.landed : 0; });

}  // namespace

namespace engine {

bool WebResourceArrivals::PageLoads() {
  return unpark_assets_loaded_by_page() != 0;
}

bool WebResourceArrivals::Coming(std::string_view prefix) const {
  // UTF8ToString reads up to a null, which a string_view need not have, so the prefix is copied;
  // the copy lives until the call returns.
  return unpark_assets_coming(std::string(prefix).c_str()) != 0;
}

void WebResourceArrivals::Hurry(std::string_view prefix) {
  unpark_assets_hurry(std::string(prefix).c_str());
}

void WebResourceArrivals::Look(Resources& resources) {
  const int landed = unpark_assets_landed();
  // While Arrived() last returned true it is called again, even if the landed count stands still;
  // otherwise only a changed count leads to work.
  if (landed == landed_ && !filling_) return;
  landed_ = landed;
  const double start = emscripten_get_now();
  filling_ = resources.Arrived();
  fillingMs_ += emscripten_get_now() - start;
}

}  // namespace engine
