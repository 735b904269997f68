#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/ui/UIPanelType.h"

// One row of the panel table: which template shows a panel type.
struct UIPanelInformation {
  std::string panelTypeString;
  // The template path below "UI/".
  std::string path;
  // Filled from panelTypeString as soon as the row is read; empty when the name is unknown.
  std::optional<UIPanelType> panelType;
};

// Reads a row by member name. Other members are ignored, "panelType" included: the type
// always comes from its name. A missing or non-string member reads as "".
void from_json(const nlohmann::json& j, UIPanelInformation& row);
