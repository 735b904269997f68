#include "game/core/SavedObjectReader.h"

#include <utility>

SavedObjectReader::SavedObjectReader(const NrbfGraph& graph, const NrbfObject& object,
                                     std::string path, std::string& error)
    : graph_(graph), object_(object), path_(std::move(path)), error_(error) {}

const NrbfObject* SavedObjectReader::RootClass(const NrbfGraph& graph, const char* className,
                                               std::string& error) {
  const NrbfObject& root = graph.Root();
  if (root.IsClass(className)) return &root;
  std::string found = root.kind == NrbfObject::Kind::Class    ? "class " + root.layout->name
                      : root.kind == NrbfObject::Kind::String ? std::string("a string")
                                                              : std::string("an array");
  error = "the root object is " + found + ", not " + className;
  return nullptr;
}

void SavedObjectReader::Fail(const std::string& path, const std::string& problem) {
  if (error_.empty()) error_ = path + " " + problem;
}

const NrbfValue* SavedObjectReader::Member(const char* member) {
  if (Failed()) return nullptr;
  const NrbfValue* value = object_.Member(member);
  if (value == nullptr) Fail(PathOf(member), "is missing");
  return value;
}

int SavedObjectReader::Int32(const char* member) {
  const NrbfValue* value = Member(member);
  if (value == nullptr) return 0;
  if (auto number = value->AsInt32()) return *number;
  Fail(PathOf(member), "is not a 32-bit integer");
  return 0;
}

bool SavedObjectReader::Boolean(const char* member) {
  const NrbfValue* value = Member(member);
  if (value == nullptr) return false;
  if (auto flag = value->AsBoolean()) return *flag;
  Fail(PathOf(member), "is not a Boolean");
  return false;
}

float SavedObjectReader::Single(const char* member) {
  const NrbfValue* value = Member(member);
  if (value == nullptr) return 0;
  if (auto number = value->AsSingle()) return *number;
  Fail(PathOf(member), "is not a 32-bit float");
  return 0;
}

bool SavedObjectReader::ReadString(const NrbfValue& value, std::optional<std::string>& text) const {
  if (value.IsNull()) {
    text.reset();
    return true;
  }
  const NrbfObject* target = graph_.Target(value);
  if (target == nullptr || target->kind != NrbfObject::Kind::String) return false;
  text = target->text;
  return true;
}

std::optional<std::string> SavedObjectReader::String(const char* member) {
  const NrbfValue* value = Member(member);
  std::optional<std::string> text;
  if (value != nullptr && !ReadString(*value, text)) Fail(PathOf(member), "is not a string");
  return text;
}

const NrbfObject* SavedObjectReader::ArrayMember(const char* member) {
  const NrbfValue* value = Member(member);
  if (value == nullptr) return nullptr;
  const NrbfObject* target = graph_.Target(*value);
  if (target != nullptr && target->IsArray() && target->shape->Rank() == 1) return target;
  Fail(PathOf(member), value->IsNull() ? "is null" : "is not a one-dimensional array");
  return nullptr;
}

std::vector<bool> SavedObjectReader::BooleanArray(const char* member) {
  const NrbfObject* array = ArrayMember(member);
  if (array == nullptr) return {};
  std::vector<bool> flags;
  flags.reserve(array->values.size());
  for (const auto& element : array->values) {
    auto flag = element.AsBoolean();
    if (!flag) {
      Fail(PathOf(member), "holds something other than Booleans");
      return {};
    }
    flags.push_back(*flag);
  }
  return flags;
}

StringList SavedObjectReader::List(const char* member) {
  const NrbfValue* value = Member(member);
  if (value == nullptr) return {};
  const NrbfObject* list = graph_.Target(*value);
  if (list == nullptr || list->kind != NrbfObject::Kind::Class) {
    Fail(PathOf(member), value->IsNull() ? "is null" : "is not a list");
    return {};
  }
  SavedObjectReader fields = Nested(*list, PathOf(member));
  int size = fields.Int32("_size");
  int version = fields.Int32("_version");
  const NrbfObject* items = fields.ArrayMember("_items");
  if (Failed()) return {};
  if (size < 0 || static_cast<std::size_t>(size) > items->values.size()) {
    Fail(PathOf(member), "says it holds " + std::to_string(size) + " entries but has room for " +
                             std::to_string(items->values.size()));
    return {};
  }
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(size));
  std::optional<std::string> text;
  for (int i = 0; i < size; ++i) {
    if (!ReadString(items->values[static_cast<std::size_t>(i)], text)) {
      Fail(PathOf(member) + "[" + std::to_string(i) + "]", "is not a string");
      return {};
    }
    // A null entry reads as empty text: the game only ever compares and shows these.
    entries.push_back(text ? std::move(*text) : std::string());
  }
  return StringList::FromSaved(std::move(entries), static_cast<int>(items->values.size()), version)
      .value_or(StringList());
}

std::vector<const NrbfObject*> SavedObjectReader::ClassArray(const char* member,
                                                             const char* className) {
  const NrbfObject* array = ArrayMember(member);
  if (array == nullptr) return {};
  std::vector<const NrbfObject*> elements;
  elements.reserve(array->values.size());
  for (std::size_t i = 0; i < array->values.size(); ++i) {
    const NrbfObject* element = graph_.Target(array->values[i]);
    if (element == nullptr || !element->IsClass(className)) {
      Fail(PathOf(member) + "[" + std::to_string(i) + "]",
           array->values[i].IsNull() ? "is null" : std::string("is not a ") + className);
      return {};
    }
    elements.push_back(element);
  }
  return elements;
}
