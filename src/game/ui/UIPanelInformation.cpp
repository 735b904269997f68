/*
 * Reads a table row leniently: wrong members become "" and a row that is no object becomes a blank
 * one, so the rest of the table still loads.
 */
#include "game/ui/UIPanelInformation.h"

#include <nlohmann/json.hpp>

namespace {

std::string StringMember(const nlohmann::json& j, const char* member) {
  const auto found = j.find(member);
  if (found == j.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& j, UIPanelInformation& row) {
  if (!j.is_object()) {
    row = UIPanelInformation{};
    return;
  }
  row.panelTypeString = StringMember(j, "panelTypeString");
  row.path = StringMember(j, "path");
  row.panelType = UIPanelTypeFromName(row.panelTypeString);
}
