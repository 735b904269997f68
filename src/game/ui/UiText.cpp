#include "game/ui/UiText.h"

#include <array>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

std::string UiText::Get(engine::Scene& scene, std::string_view key,
                        const std::vector<std::string>& args) {
  return scene.System<engine::Resources>().String(key, args);
}

std::string UiText::TaskName(engine::Scene& scene, const std::string& stored) {
  // The saves keep the names the tasks were created with, so they are matched as stored.
  static const std::array<std::pair<std::string_view, std::string_view>, 3> kKnownTasks = {{
      {"完成关卡数量", "task.levels"},
      {"开出汽车数量", "task.cars"},
      {"平稳通过关卡数", "task.steady"},
  }};
  for (const auto& [name, key] : kKnownTasks)
    if (stored == name) return Get(scene, key);
  return stored;
}
