#include "game/core/NrbfGraph.h"

#include <utility>

NrbfValue NrbfGraph::AddString(std::string text) {
  return NrbfValue::Reference(Add(NrbfObject::String(std::move(text))));
}

NrbfValue NrbfGraph::AddString(const std::optional<std::string>& text) {
  return text ? AddString(*text) : NrbfValue::Null();
}

NrbfValue NrbfGraph::AddBooleanArray(const std::vector<bool>& flags) {
  std::vector<NrbfValue> elements;
  elements.reserve(flags.size());
  for (bool flag : flags) elements.push_back(NrbfValue::Boolean(flag));
  return NrbfValue::Reference(
      Add(NrbfObject::PrimitiveArray(NrbfPrimitiveType::Boolean, std::move(elements))));
}
