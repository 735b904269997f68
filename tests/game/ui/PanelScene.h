#pragma once

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

// A scene with only the panel stack: the "Canvas" root and a UIManager that reads the panel
// table from the given asset root (the game's assets by default).
class PanelScene {
 public:
  explicit PanelScene(const std::string& assetRoot = {}) {
    RegisterOnce();
    engine::Log::SetEchoToStderr(false);
    if (!assetRoot.empty()) scene.System<engine::Resources>().SetRoot(assetRoot);
    canvas = &scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    manager = scene.CreateObject("UIManager", canvas).AddComponent<UIManager>();
  }

  // One frame, with the back key going down in it when asked.
  void Frame(bool backKey = false) {
    scene.input().BeginFrame();
    if (backKey) scene.input().PressKey(engine::Key::Back);
    scene.Frame(1.0f / 60.0f);
  }

  // The life-cycle lines ("HomePage>>Enter") written since the last call.
  std::vector<std::string> TakeLifeCycleLines() {
    std::vector<std::string> lines;
    for (const std::string& text : log.Texts())
      if (text.find(">>") != std::string::npos) lines.push_back(text);
    log.Clear();
    return lines;
  }

  // The stack's panels by name, bottom first.
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& panel : manager->mPanelStack)
      names.push_back(panel ? panel->gameObject().name() : "<destroyed>");
    return names;
  }

  // Panel objects under the canvas with this name.
  int CountUnderCanvas(const std::string& name) const {
    int count = 0;
    for (const auto& child : canvas->Children())
      if (child->name() == name && !child->IsDestroyed()) ++count;
    return count;
  }

  engine::LogCapture log;
  engine::Scene scene;
  engine::GameObject* canvas = nullptr;
  UIManager* manager = nullptr;

 private:
  static void RegisterOnce() {
    static const bool registered = [] {
      engine::RegisterEngineComponents();
      RegisterGameComponents();
      return true;
    }();
    (void)registered;
  }
};
