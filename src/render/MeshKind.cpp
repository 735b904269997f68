/*
 * Turns a mesh name into its kind by comparing it, case and all, with a table kept in
 * kAllMeshKinds order.
 */
#include "render/MeshKind.h"

namespace render {

std::optional<MeshKind> ParseMeshKind(std::string_view name) {
  static constexpr std::array<std::string_view, kAllMeshKinds.size()> kNames{
      "box", "roundedBox", "cylinder", "sphere", "quad", "cone", "wedge"};
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return kAllMeshKinds[i];
  return std::nullopt;
}

}  // namespace render
