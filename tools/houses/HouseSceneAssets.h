#pragma once

#include <string>
#include <vector>

#include "AssetFolder.h"
#include "Economy.h"
#include "HouseDesign.h"

// Where the house scene stands and how its camera sees it.
namespace layout {
// Far from the lot and off both of its axes: the cars measure their way out with rays along x
// and z that run without end, and no such ray may meet a house.
inline constexpr float kSceneX = 1000.0f;
inline constexpr float kSceneZ = 1000.0f;
// The houses stand along x where the camera's drag limits (30 to 70) centre each end house.
inline const std::vector<float> kHouseX = {30.0f, 43.333f, 56.667f, 70.0f};
}  // namespace layout

// Writes every asset of the house scene: the models as templates with their row pictures,
// the house roots, the island, the scene's boot template and the configuration. A design that
// does not match its economy (a different number of annex stages or side items) is reported
// in problems and nothing is written.
void WriteHouseAssets(AssetFolder& folder, const std::vector<HouseDesign>& designs,
                      const Economy& economy, std::vector<std::string>& problems);
