#pragma once

namespace engine {

// The save folder as the page keeps it: a folder of emscripten's file system that the page
// fills from IndexedDB before the game starts. The save layer says when it changed a file (a
// save replaced them, a bad file was kept aside); the folder is then written back to IndexedDB
// after that frame, and what is not stored yet whenever the page is hidden. The page does the
// writing and says whether the browser keeps anything at all.
class WebDataFolder {
 public:
  // A file of the folder changed: it is stored after this frame.
  void MarkWritten() { written_ = true; }
  // After a frame: writes the folder back when a file in it changed during the frame.
  void WriteBackIfWritten();
  // The page may go away: what the folder changed and is not stored yet is stored now.
  void StorePending();

 private:
  bool written_ = false;
};

}  // namespace engine
