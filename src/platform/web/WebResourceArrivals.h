#pragma once

#include <string_view>

#include "engine/resources/ResourceArrivals.h"

namespace engine {

class Resources;

// The game's resources the page is still fetching behind the first frame: the page's loader
// (Module.unparkAssets) knows which files are on their way and counts the packs that landed
// in the file system. Without the loader (a page of other making) every file is there.
class WebResourceArrivals : public ResourceArrivals {
 public:
  // Whether the page brings resources in at all.
  static bool PageLoads();

  bool Coming(std::string_view prefix) const override;
  void Hurry(std::string_view prefix) override;
  // Fills the resources' waiting assets, a few each frame, from when a pack has landed.
  void Look(Resources& resources);
  // Milliseconds spent filling them, over the whole run (work of the page's downloads, not of
  // the game's logic).
  double FillingMs() const { return fillingMs_; }

 private:
  int landed_ = 0;
  bool filling_ = false;
  double fillingMs_ = 0.0;
};

}  // namespace engine
