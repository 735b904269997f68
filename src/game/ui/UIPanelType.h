#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The screens the panel stack can show. The names are what the panel table writes.
enum class UIPanelType : int32_t {
  HOUSE_PAGE = 0,
  SHOP_PAGE = 1,
  HOME_PAGE = 2,
  SIGN_PAGE = 3,
  SIGN_PANEL = 4,
  WIN_PAGE = 5,
  LOSE_PAGE = 6,
  SKIN_PAGE = 7,
  TREASURE_PAGE = 8,
  QUIT_PAGE = 9,
};

inline constexpr int kUIPanelTypeCount = 10;

// The value's name as the panel table spells it ("HOME_PAGE"); "" for a value out of range.
std::string_view UIPanelTypeName(UIPanelType type);
// The value of an exact, case-sensitive name; empty when no value has that name.
std::optional<UIPanelType> UIPanelTypeFromName(std::string_view name);
