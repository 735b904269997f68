#pragma once

#include "Canvas.h"

// The drivers' reaction faces: round, glossy, thick-featured so that they still read when the
// in-level screen shows them at a third of their size over a car.
class FacePainter {
 public:
  enum class Mood {
    Smile,
    Grin,
    Wink,
    Laugh,
    StarEyes,  // happy
    Angry,
    Annoyed,
    Shocked,
    Crying,
    Dizzy,
    Grumpy,
    Scared,
    Steaming,  // unhappy
  };

  static Canvas Draw(Mood mood, int pixels);
};
