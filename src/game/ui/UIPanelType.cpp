/*
 * Converts panel types to names and back through one array, so the two directions agree.
 */
#include "game/ui/UIPanelType.h"

#include <array>

namespace {

// The position is the enum value: index 2 holds "HOME_PAGE" because HOME_PAGE is 2. Keep both in
// the same order.
constexpr std::array<std::string_view, kUIPanelTypeCount> kNames = {
    "HOUSE_PAGE", "SHOP_PAGE", "HOME_PAGE", "SIGN_PAGE",     "SIGN_PANEL",
    "WIN_PAGE",   "LOSE_PAGE", "SKIN_PAGE", "TREASURE_PAGE", "QUIT_PAGE",
};

}  // namespace

std::string_view UIPanelTypeName(UIPanelType type) {
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= kUIPanelTypeCount) return {};
  return kNames[static_cast<size_t>(index)];
}

std::optional<UIPanelType> UIPanelTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<UIPanelType>(i);
  return std::nullopt;
}
