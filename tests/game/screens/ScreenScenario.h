#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/PlayData.h"
#include "game/ui/UIPanelType.h"
#include "support/GameScenario.h"

class BasePanel;
class Car;

// The whole game booted headless with a scripted host, its level images replaced by a lot the
// test draws, so that the game's own level loading (the retry, the next level after a win)
// builds that lot.
//
// A lot is drawn as rows of characters, top row first: '.' empty, '#' railing, '*' the
// pedestrian's walk, any other character a car cell of that car's colour.
class ScreenScenario : public GameScenario {
 protected:
  static constexpr engine::Vec2 kUp{10.0f, 20.0f};     // +z on screen
  static constexpr engine::Vec2 kEast{20.0f, -10.0f};  // +x on screen

  void SetUp() override;
  void TearDown() override;

  // Every level number plays this lot from now on; the current level is rebuilt from it.
  void UseLot(const std::vector<std::string>& rows);
  // The current level torn down and built again from its image, as a retry does.
  void RebuildLevel();
  std::vector<Car*> Cars() const;
  // The car standing furthest towards `side` (a unit vector on the ground).
  Car& CarTowards(engine::Vec3 side) const;

  // Flicks the cars up in turn and runs until every car of the level has passed.
  void DriveOut(const std::vector<Car*>& order);
  // Plays a lot of Z cars that are all free to go up, from the first flick to the last car out.
  void WinLot();

  template <class P>
  P& Panel(UIPanelType type) const {
    P* panel = dynamic_cast<P*>(PanelOf(type));
    if (!panel) throw std::runtime_error("no panel of that class for the type");
    return *panel;
  }
  BasePanel* PanelOf(UIPanelType type) const;
  void Push(UIPanelType type);
  // The top panel closes, as a screen's back control does.
  void Back();
  bool RunUntilOnTop(UIPanelType type, float maxSeconds);

  // The host answers the pending video: "AdCompleteCallback", "AdCloseCallback" or
  // "AdErrorCallback".
  void Answer(const std::string& answer);

 private:
  void WriteLevelImages(const std::vector<std::string>& rows) const;

  std::filesystem::path assets_;
};
