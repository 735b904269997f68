#pragma once

#include <string>

namespace engine {

// The save folder as the page keeps it: a folder of emscripten's file system that the page
// fills from IndexedDB before the game starts, and that is written back to IndexedDB right
// after each frame in which any of its files changed (a save replaced them, a bad file was
// kept aside), and whenever the page is hidden. The page does the writing and says whether
// the browser keeps anything at all.
class WebDataFolder {
 public:
  explicit WebDataFolder(std::string folder);

  // After a frame: writes the folder back when a file in it changed since the last look.
  void WriteBackIfChanged();
  // Writes the folder back now.
  void WriteBack();

 private:
  // The names, sizes and modification times of the folder's files.
  std::string Signature() const;

  std::string folder_;
  std::string written_;
};

}  // namespace engine
