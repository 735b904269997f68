#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "engine/app/Runtime.h"
#include "game/bot/AutoplayBot.h"
#include "platform/web/WebPlatform.h"

// The game as one page runs it: the runtime stepped by the browser's animation frames, the
// host's answers delivered between frames, and what the page and its tests may ask about the
// game (window.unpark in the page).
class WebSession {
 public:
  WebSession(engine::RuntimeOptions options, std::unique_ptr<engine::WebPlatform> platform,
             std::unique_ptr<AutoplayBot> bot);

  bool Boot() { return runtime_.Boot(); }
  // One animation frame; false once the game has ended (the bot is done, or it quit).
  bool Step();
  int ExitCode();
  long Frame() const { return platform_.Frame(); }
  void SetDrawing(bool drawing) { platform_.SetDrawing(drawing); }
  // Tells the page of saves written since the last drawn frame (which tells it of the others):
  // the game's last steps may not be drawn.
  void PassOnSaves() { platform_.dataFolder().WriteBackIfWritten(); }

  void Answer(std::string method, std::string argument);
  void PressBack() { platform_.PressBack(); }

  // {"level", "coins", "topPanel", "screenWaiting", "picturesMissing", "frame", "wins", "sound",
  // "autoplay"}; the page adds what
  // only it knows (when the data was last stored).
  std::string StateJson();
  // The next flick of a shortest way out of the lot, as the page's touches would make it:
  // {"car", "press": [x, y], "drag": [x, y]} in CSS pixels from the canvas's top left, or
  // {"error": why}.
  std::string NextFlickJson();
  // Where a tap reaches the control of this name on the screen on top: {"point": [x, y]} in
  // CSS pixels of the canvas, or {"error": why}.
  std::string TapPointJson(const std::string& control);

 private:
  void DeliverAnswers();
  void CountWins();

  engine::WebPlatform& platform_;
  std::unique_ptr<AutoplayBot> bot_;
  engine::Runtime runtime_;
  std::deque<std::pair<std::string, std::string>> answers_;
  int lastLevel_ = 0;
  int wins_ = 0;
  double stepMs_ = 0.0;
  long steps_ = 0;
};
