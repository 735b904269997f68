#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

// The texts the game's code writes on its screens, in the screens' language, from the string
// tables under assets/Lang (the templates' own texts are looked up by their key as they load).
class UiText {
 public:
  // The text of a key, "{0}", "{1}"... filled from the arguments.
  static std::string Get(engine::Scene& scene, std::string_view key,
                         const std::vector<std::string>& args = {});
  // A daily task's name as the save stores it, shown in the screens' language: the three tasks
  // the game creates have texts of their own; any other name shows as stored.
  static std::string TaskName(engine::Scene& scene, const std::string& stored);
};
