#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace render {

// The shapes a MeshRenderer can name.
enum class MeshKind { Box, RoundedBox, Cylinder, Sphere, Quad, Cone, Wedge };

inline constexpr std::array<MeshKind, 7> kAllMeshKinds{
    MeshKind::Box,  MeshKind::RoundedBox, MeshKind::Cylinder, MeshKind::Sphere,
    MeshKind::Quad, MeshKind::Cone,       MeshKind::Wedge};

// The kind for a MeshRenderer's mesh name; nothing for a name the renderer does not know.
std::optional<MeshKind> ParseMeshKind(std::string_view name);

}  // namespace render
