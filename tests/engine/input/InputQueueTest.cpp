#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"

namespace engine {
namespace {

// Runs one frame of the queue into a fresh frame of input.
InputState Frame(InputQueue& queue, InputState& input) {
  input.BeginFrame();
  queue.ApplyTo(input);
  return input;
}

TEST(InputQueueTest, TapBetweenTwoFramesIsDownForOneFrameThenUp) {
  InputQueue queue;
  InputState input;
  queue.Press({10, 20});
  queue.MoveTo({30, 20});
  queue.Release({50, 20});

  InputState first = Frame(queue, input);
  EXPECT_TRUE(first.pointerPressed);
  EXPECT_FALSE(first.pointerReleased);
  EXPECT_EQ(first.pressPosition, Vec2(10, 20));

  InputState second = Frame(queue, input);
  EXPECT_FALSE(second.pointerPressed);
  EXPECT_TRUE(second.pointerReleased);
  EXPECT_EQ(second.pointerPosition, Vec2(50, 20));
  EXPECT_TRUE(queue.Empty());

  InputState third = Frame(queue, input);
  EXPECT_FALSE(third.pointerPressed || third.pointerReleased || third.pointerHeld);
}

TEST(InputQueueTest, MovesWithinAFrameCoalesceAndKeysNeverWait) {
  InputQueue queue;
  InputState input;
  queue.Press({0, 0});
  queue.PressKey(Key::Back);
  queue.MoveTo({5, 5});
  queue.MoveTo({9, 9});

  InputState first = Frame(queue, input);
  EXPECT_TRUE(first.KeyPressed(Key::Back));
  EXPECT_EQ(first.pointerPosition, Vec2(0, 0));

  InputState second = Frame(queue, input);
  EXPECT_TRUE(second.pointerHeld);
  EXPECT_FALSE(second.KeyPressed(Key::Back));
  EXPECT_EQ(second.pointerPosition, Vec2(9, 9));
}

TEST(InputQueueTest, ReleaseThenNewPressTakeTwoFrames) {
  InputQueue queue;
  InputState input;
  queue.Press({1, 1});
  Frame(queue, input);
  queue.Release({2, 2});
  queue.Press({3, 3});

  InputState up = Frame(queue, input);
  EXPECT_TRUE(up.pointerReleased);
  EXPECT_FALSE(up.pointerHeld);
  InputState down = Frame(queue, input);
  EXPECT_TRUE(down.pointerPressed);
  EXPECT_EQ(down.pressPosition, Vec2(3, 3));
}

}  // namespace
}  // namespace engine
