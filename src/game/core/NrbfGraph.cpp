#include "game/core/NrbfGraph.h"

#include <utility>

NrbfValue NrbfGraph::AddString(std::string text) {
  return NrbfValue::Reference(Add(NrbfObject::String(std::move(text))));
}

NrbfValue NrbfGraph::AddString(const std::optional<std::string>& text) {
  return text ? AddString(*text) : NrbfValue::Null();
}

NrbfValue NrbfGraph::AddBooleanArray(const std::vector<bool>& flags) {
  static const auto kShape = NrbfArrayShape::SinglePrimitive(NrbfPrimitiveType::Boolean);
  std::vector<NrbfValue> elements;
  elements.reserve(flags.size());
  for (bool flag : flags) elements.push_back(NrbfValue::Boolean(flag));
  return NrbfValue::Reference(Add(NrbfObject::Array(kShape, std::move(elements))));
}
