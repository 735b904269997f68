#pragma once

#include <cstdint>

#include "Canvas.h"

// Sprites of the screens: rewards (coins, keys, chests, stars), the hint hand, the shop badge,
// buttons, icons and the progress bar. Everything is drawn as a glossy sticker with a dark
// outline and a soft shadow, so it reads on any panel colour.
class UiPainter {
 public:
  static Canvas Coin();
  static Canvas CoinPile();
  // A heap of `count` coins (1 to 6): the growing rewards of the sign-in calendar.
  static Canvas CoinHeap(int count);
  static Canvas Gift();
  static Canvas Key(bool full);
  static Canvas Chest(bool open);
  static Canvas Star(bool full);
  static Canvas Hand();
  static Canvas Badge();
  // A pill-shaped button face in the given colour.
  static Canvas Button(std::uint32_t colour);
  static Canvas RoundButton(std::uint32_t colour);
  static Canvas ProgressFrame();
  static Canvas ProgressFill();

  enum class Icon {
    Restart,
    Hint,
    Skip,
    Shop,
    SignIn,
    House,
    Video,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Close,
    Back,
    Lock,
    Check,
    Settings,
  };
  static Canvas DrawIcon(Icon icon);
};
