#include "game/core/NrbfObject.h"

#include <utility>

NrbfObject NrbfObject::Class(std::shared_ptr<const NrbfClassLayout> layout,
                             std::vector<NrbfValue> values) {
  NrbfObject object;
  object.kind = Kind::Class;
  object.layout = std::move(layout);
  object.values = std::move(values);
  return object;
}

NrbfObject NrbfObject::String(std::string text) {
  NrbfObject object;
  object.kind = Kind::String;
  object.text = std::move(text);
  return object;
}

NrbfObject NrbfObject::Array(std::shared_ptr<const NrbfArrayShape> shape,
                             std::vector<NrbfValue> elements) {
  NrbfObject object;
  object.kind = Kind::Array;
  object.shape = std::move(shape);
  object.values = std::move(elements);
  return object;
}

const NrbfValue* NrbfObject::Member(const std::string& memberName) const {
  if (kind != Kind::Class || !layout) return nullptr;
  int index = layout->MemberIndex(memberName);
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return nullptr;
  return &values[static_cast<std::size_t>(index)];
}
