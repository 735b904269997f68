#include "game/core/NrbfReader.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxRank = 32;

// While a message is being read, a reference holds the id the file gave its target; ids become
// indices once every object has been read, because references may point forwards.
NrbfValue ReferenceToId(std::int32_t id) {
  return NrbfValue::Reference(static_cast<std::size_t>(static_cast<std::uint32_t>(id)));
}

std::int32_t IdOfReference(const NrbfValue& value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.object));
}

}  // namespace

ReadResult<NrbfGraph> NrbfReader::Read(std::span<const std::uint8_t> bytes) {
  return NrbfReader(bytes).ReadMessage();
}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes)
    : in_(bytes, NrbfReader::kMaxStringBytes) {
  // About one object per 40 bytes in save files; reserving that avoids moving objects as the
  // graph grows, and stays small for large inputs.
  std::size_t expected = std::min<std::size_t>(bytes.size() / 40 + 8, 1024);
  graph_.objects.reserve(expected);
  objectIds_.reserve(expected);
}

bool NrbfReader::Fail(const std::string& message) {
  in_.Fail(message);
  return false;
}

bool NrbfReader::FailAtLastByte(const std::string& message) {
  in_.FailAtLastByte(message);
  return false;
}

ReadResult<NrbfGraph> NrbfReader::ReadMessage() {
  bool ended = false;
  if (ReadHeader()) {
    while (!ended && ReadTopLevelRecord(ended)) {
    }
  }
  if (ended && ResolveReferences()) return ReadResult<NrbfGraph>::Ok(std::move(graph_));
  return ReadResult<NrbfGraph>::Fail(in_.Error());
}

bool NrbfReader::ReadHeader() {
  std::uint8_t type = in_.Byte("the stream header");
  if (in_.Failed()) return false;
  if (type != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
    return FailAtLastByte("this is not a serialized .NET object stream: it starts with byte " +
                          std::to_string(type) + " instead of the stream header (0)");
  }
  rootId_ = in_.Int32("the root id");
  in_.Int32("the header id");
  std::int32_t major = in_.Int32("the major version");
  std::int32_t minor = in_.Int32("the minor version");
  if (in_.Failed()) return false;
  if (major != 1 || minor != 0) {
    return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                " is not supported (only 1.0)");
  }
  return true;
}

bool NrbfReader::ReadTopLevelRecord(bool& ended) {
  std::uint8_t byte = in_.Byte("the next record (the message-end record is missing)");
  if (in_.Failed()) return false;
  auto type = static_cast<NrbfRecordType>(byte);
  if (type == NrbfRecordType::MessageEnd) {
    ended = true;
    return true;
  }
  if (type == NrbfRecordType::BinaryLibrary) return ReadLibrary();
  std::int32_t id = 0;
  return ReadObjectRecord(type, 0, id);
}

bool NrbfReader::ReadObjectRecord(NrbfRecordType type, int depth, std::int32_t& id) {
  if (depth > kMaxDepth) {
    return Fail("objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
  }
  if (!RoomForObject()) return false;
  switch (type) {
    case NrbfRecordType::ClassWithId:
      return ReadClassWithId(depth, id);
    case NrbfRecordType::SystemClassWithMembersAndTypes:
      return ReadClassWithMembersAndTypes(true, depth, id);
    case NrbfRecordType::ClassWithMembersAndTypes:
      return ReadClassWithMembersAndTypes(false, depth, id);
    case NrbfRecordType::BinaryObjectString:
      return ReadString(id);
    case NrbfRecordType::BinaryArray:
      return ReadBinaryArray(depth, id);
    case NrbfRecordType::ArraySinglePrimitive:
      return ReadArraySinglePrimitive(id);
    case NrbfRecordType::ArraySingleObject:
      return ReadArraySingle(NrbfArrayShape::Record::SingleObject, depth, id);
    case NrbfRecordType::ArraySingleString:
      return ReadArraySingle(NrbfArrayShape::Record::SingleString, depth, id);
    case NrbfRecordType::SystemClassWithMembers:
    case NrbfRecordType::ClassWithMembers:
      return FailAtLastByte("class records without member types (record kind " +
                            std::to_string(static_cast<int>(type)) + ") are not supported");
    default:
      return FailAtLastByte("record kind " + std::to_string(static_cast<int>(type)) +
                            " cannot start an object here");
  }
}

bool NrbfReader::ReadLibrary() {
  std::int32_t id = in_.Int32("the library id");
  std::string name = in_.LengthPrefixedString("the library name");
  if (in_.Failed()) return false;
  if (libraries_.size() == kMaxLibraries) {
    return Fail("more than " + std::to_string(kMaxLibraries) +
                " libraries are declared, far more than any save file");
  }
  if (!libraries_.emplace(id, std::move(name)).second) {
    return Fail("library id " + std::to_string(id) + " is declared twice");
  }
  return true;
}

std::string NrbfReader::LibraryName(std::int32_t libraryId) {
  auto found = libraries_.find(libraryId);
  if (found != libraries_.end()) return found->second;
  Fail("library id " + std::to_string(libraryId) + " is used before it is declared");
  return {};
}

bool NrbfReader::ReadClassWithId(int depth, std::int32_t& id) {
  id = in_.Int32("the object id of a class record");
  std::int32_t metadataId = in_.Int32("the metadata id of a class record");
  if (in_.Failed()) return false;
  auto found = layouts_.find(metadataId);
  if (found == layouts_.end()) {
    return Fail("object " + std::to_string(id) + " reuses the class layout of object " +
                std::to_string(metadataId) + ", which has not been read");
  }
  return ReadMembers(id, found->second, depth);
}

bool NrbfReader::ReadClassWithMembersAndTypes(bool systemClass, int depth, std::int32_t& id) {
  auto layout = std::make_shared<NrbfClassLayout>();
  id = in_.Int32("the object id of a class record");
  layout->name = in_.LengthPrefixedString("a class name");
  std::int32_t count = in_.Int32("the member count");
  // Each member takes at least a name length byte and a type byte.
  if (!in_.CheckRoom(count, 2, "the member count of a class record")) return false;
  if (count > kMaxMembers) {
    return Fail("the member count of a class record is " + std::to_string(count) +
                ", more than any saved class has (at most " + std::to_string(kMaxMembers) + ")");
  }
  layout->memberNames.resize(static_cast<std::size_t>(count));
  layout->memberTypes.resize(static_cast<std::size_t>(count));
  for (auto& name : layout->memberNames) name = in_.LengthPrefixedString("a member name");
  for (auto& type : layout->memberTypes) {
    type.binaryType = static_cast<NrbfBinaryType>(in_.Byte("a member type"));
  }
  for (auto& type : layout->memberTypes) {
    if (!ReadTypeInfo(type.binaryType, type)) return false;
  }
  if (!systemClass) layout->library = LibraryName(in_.Int32("the library id of a class"));
  if (in_.Failed()) return false;
  if (!systemClass && layout->library.empty()) {
    return Fail("class " + layout->name + " names an empty library");
  }
  layouts_[id] = layout;
  return ReadMembers(id, std::move(layout), depth);
}

bool NrbfReader::ReadTypeInfo(NrbfBinaryType binaryType, NrbfTypeInfo& type) {
  type.binaryType = binaryType;
  switch (binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      type.primitiveType = static_cast<NrbfPrimitiveType>(in_.Byte("a primitive type"));
      if (!in_.Failed() && !NrbfIsPrimitive(type.primitiveType)) {
        return FailAtLastByte("primitive type " +
                              std::to_string(static_cast<int>(type.primitiveType)) +
                              " is not one the format defines");
      }
      break;
    case NrbfBinaryType::SystemClass:
      type.className = in_.LengthPrefixedString("a system class name");
      break;
    case NrbfBinaryType::Class:
      type.className = in_.LengthPrefixedString("a class name");
      type.library = LibraryName(in_.Int32("the library id of a member class"));
      break;
    case NrbfBinaryType::String:
    case NrbfBinaryType::Object:
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
      break;
    default:
      return FailAtLastByte("member type " + std::to_string(static_cast<int>(binaryType)) +
                            " is not one the format defines");
  }
  return !in_.Failed();
}

bool NrbfReader::ReadMembers(std::int32_t id, std::shared_ptr<const NrbfClassLayout> layout,
                             int depth) {
  // Member values cost as much memory as array elements, and a class record can be reused
  // by id many times over.
  if (!ReserveElements(static_cast<std::int64_t>(layout->memberTypes.size()))) return false;
  std::vector<NrbfValue> values(layout->memberTypes.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const NrbfTypeInfo& type = layout->memberTypes[i];
    if (type.binaryType == NrbfBinaryType::Primitive) {
      values[i] = ReadPrimitive(type.primitiveType);
    } else if (!ReadRecordValue(depth, values[i], nullptr)) {
      return false;
    }
    if (in_.Failed()) return false;
  }
  return AddObject(id, NrbfObject::Class(std::move(layout), std::move(values)));
}

bool NrbfReader::ReadString(std::int32_t& id) {
  id = in_.Int32("the object id of a string");
  std::string text = in_.LengthPrefixedString("a string");
  if (in_.Failed()) return false;
  return AddObject(id, NrbfObject::String(std::move(text)));
}

bool NrbfReader::ReadArraySinglePrimitive(std::int32_t& id) {
  id = in_.Int32("the object id of an array");
  std::int32_t length = in_.Int32("the length of an array");
  auto type = static_cast<NrbfPrimitiveType>(in_.Byte("the element type of an array"));
  if (in_.Failed()) return false;
  if (!NrbfIsPrimitive(type)) {
    return FailAtLastByte("primitive array " + std::to_string(id) + " has element type " +
                          std::to_string(static_cast<int>(type)) + ", which is not a primitive");
  }
  std::size_t minSize = NrbfFixedSize(type) > 0 ? static_cast<std::size_t>(NrbfFixedSize(type)) : 1;
  if (!in_.CheckRoom(length, minSize, "the length of a primitive array")) return false;
  if (!ReserveElements(length)) return false;
  std::vector<NrbfValue> elements(static_cast<std::size_t>(length));
  for (auto& element : elements) element = ReadPrimitive(type);
  if (in_.Failed()) return false;
  NrbfArrayShape shape{
      NrbfArrayShape::Record::SinglePrimitive, {}, {}, {}, NrbfTypeInfo::Primitive(type)};
  return AddObject(id, NrbfObject::Array(Share(std::move(shape)), std::move(elements)));
}

bool NrbfReader::ReadArraySingle(NrbfArrayShape::Record record, int depth, std::int32_t& id) {
  NrbfArrayShape shape;
  shape.record = record;
  shape.elementType =
      record == NrbfArrayShape::Record::SingleString ? NrbfTypeInfo::String() : NrbfTypeInfo{};
  id = in_.Int32("the object id of an array");
  std::int32_t length = in_.Int32("the length of an array");
  if (in_.Failed()) return false;
  if (length < 0) return Fail("array " + std::to_string(id) + " has a negative length");
  std::vector<NrbfValue> elements;
  if (!ReadElements(shape.elementType, length, depth, elements)) return false;
  return AddObject(id, NrbfObject::Array(Share(std::move(shape)), std::move(elements)));
}

bool NrbfReader::ReadBinaryArray(int depth, std::int32_t& id) {
  NrbfArrayShape shape;
  shape.record = NrbfArrayShape::Record::Binary;
  id = in_.Int32("the object id of an array");
  std::uint8_t arrayType = in_.Byte("the kind of an array");
  std::int32_t rank = in_.Int32("the rank of an array");
  if (in_.Failed()) return false;
  if (arrayType > static_cast<std::uint8_t>(NrbfBinaryArrayType::RectangularOffset)) {
    return Fail("array kind " + std::to_string(arrayType) + " is not one the format defines");
  }
  if (rank < 1 || rank > kMaxRank) {
    return Fail("array " + std::to_string(id) + " has rank " + std::to_string(rank));
  }
  shape.arrayType = static_cast<NrbfBinaryArrayType>(arrayType);
  std::int64_t count = 1;
  for (std::int32_t dimension = 0; dimension < rank; ++dimension) {
    std::int32_t length = in_.Int32("the length of an array dimension");
    if (in_.Failed()) return false;
    if (length < 0) return Fail("array " + std::to_string(id) + " has a negative length");
    count *= length;
    if (count > kMaxElements) return ReserveElements(count);
    if (rank > 1) shape.lengths.push_back(length);
  }
  if (IsOffsetArray(shape.arrayType)) {
    shape.lowerBounds.assign(static_cast<std::size_t>(rank), 0);
    for (auto& bound : shape.lowerBounds) bound = in_.Int32("the lower bound of an array");
  }
  auto elementType = static_cast<NrbfBinaryType>(in_.Byte("the element type of an array"));
  if (!ReadTypeInfo(elementType, shape.elementType)) return false;
  std::vector<NrbfValue> elements;
  if (!ReadElements(shape.elementType, count, depth, elements)) return false;
  return AddObject(id, NrbfObject::Array(Share(std::move(shape)), std::move(elements)));
}

std::shared_ptr<const NrbfArrayShape> NrbfReader::Share(NrbfArrayShape shape) {
  // Arrays of one kind share their shape; the search is bounded, so many different shapes
  // cost no more than one allocation each.
  for (const auto& known : shapes_) {
    if (*known == shape) return known;
  }
  auto shared = std::make_shared<const NrbfArrayShape>(std::move(shape));
  if (shapes_.size() < kSharedShapes) shapes_.push_back(shared);
  return shared;
}

bool NrbfReader::ReadElements(const NrbfTypeInfo& elementType, std::int64_t count, int depth,
                              std::vector<NrbfValue>& elements) {
  bool primitive = elementType.binaryType == NrbfBinaryType::Primitive;
  if (primitive && !in_.CheckRoom(count, 1, "the length of an array")) return false;
  if (!ReserveElements(count)) return false;
  elements.reserve(static_cast<std::size_t>(count));
  while (static_cast<std::int64_t>(elements.size()) < count) {
    if (primitive) {
      elements.push_back(ReadPrimitive(elementType.primitiveType));
      if (in_.Failed()) return false;
      continue;
    }
    NrbfValue value;
    std::int32_t nullRun = 0;
    if (!ReadRecordValue(depth, value, &nullRun)) return false;
    if (nullRun == 0) {
      elements.push_back(std::move(value));
      continue;
    }
    std::int64_t left = count - static_cast<std::int64_t>(elements.size());
    if (nullRun < 0 || nullRun > left) {
      return Fail("a run of " + std::to_string(nullRun) + " nulls does not fit the " +
                  std::to_string(left) + " element(s) left in the array");
    }
    elements.resize(elements.size() + static_cast<std::size_t>(nullRun));
  }
  return true;
}

bool NrbfReader::ReadRecordValue(int depth, NrbfValue& value, std::int32_t* nullRun) {
  for (;;) {
    auto type = static_cast<NrbfRecordType>(in_.Byte("a member value"));
    if (in_.Failed()) return false;
    switch (type) {
      case NrbfRecordType::BinaryLibrary:
        // A library may be declared just before the inline object that first needs it.
        if (!ReadLibrary()) return false;
        continue;
      case NrbfRecordType::ObjectNull:
        value = NrbfValue::Null();
        return true;
      case NrbfRecordType::MemberReference:
        value = ReferenceToId(in_.Int32("a reference"));
        return !in_.Failed();
      case NrbfRecordType::MemberPrimitiveTyped: {
        auto primitive = static_cast<NrbfPrimitiveType>(in_.Byte("the type of a primitive"));
        if (!in_.Failed() && !NrbfIsPrimitive(primitive)) {
          return FailAtLastByte("primitive type " + std::to_string(static_cast<int>(primitive)) +
                                " is not one the format defines");
        }
        value = ReadPrimitive(primitive);
        return !in_.Failed();
      }
      case NrbfRecordType::ObjectNullMultiple256:
      case NrbfRecordType::ObjectNullMultiple:
        if (nullRun == nullptr) return FailAtLastByte("a run of nulls stands outside an array");
        *nullRun = type == NrbfRecordType::ObjectNullMultiple256
                       ? in_.Byte("the length of a run of nulls")
                       : in_.Int32("the length of a run of nulls");
        if (!in_.Failed() && *nullRun <= 0) return Fail("a run of nulls is empty or negative");
        return !in_.Failed();
      default: {
        std::int32_t id = 0;
        if (!ReadObjectRecord(type, depth + 1, id)) return false;
        NrbfObject& inlined = graph_.objects.back();
        inlined.inlineValue = inlined.kind != NrbfObject::Kind::String;
        value = ReferenceToId(id);
        return true;
      }
    }
  }
}

NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
  if (type == NrbfPrimitiveType::Char)
    return NrbfValue::Primitive(type, in_.Utf8Char("a character"));
  if (type == NrbfPrimitiveType::Decimal) {
    return NrbfValue::Decimal(
        graph_.Add(NrbfObject::String(in_.LengthPrefixedString("a decimal"))));
  }
  return NrbfValue::Primitive(type, in_.Fixed(NrbfFixedSize(type), "a primitive value"));
}

bool NrbfReader::ReserveElements(std::int64_t count) {
  elements_ += count;
  if (elements_ <= kMaxElements) return true;
  return Fail("the objects hold more than " + std::to_string(kMaxElements) +
              " elements and members in all, far more than any save file");
}

bool NrbfReader::RoomForObject() {
  if (graph_.objects.size() < kMaxObjects) return true;
  return Fail("the message holds more than " + std::to_string(kMaxObjects) +
              " objects, far more than any save file");
}

bool NrbfReader::AddObject(std::int32_t id, NrbfObject&& object) {
  objectIds_.emplace_back(id, graph_.Add(std::move(object)));
  return true;
}

const std::size_t* NrbfReader::IndexOf(std::int32_t id) const {
  auto found =
      std::lower_bound(objectIds_.begin(), objectIds_.end(), std::make_pair(id, std::size_t{0}));
  return found != objectIds_.end() && found->first == id ? &found->second : nullptr;
}

bool NrbfReader::ResolveReferences() {
  std::sort(objectIds_.begin(), objectIds_.end());
  auto twice = std::adjacent_find(objectIds_.begin(), objectIds_.end(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; });
  if (twice != objectIds_.end()) {
    return Fail("object id " + std::to_string(twice->first) + " is used twice");
  }
  for (auto& object : graph_.objects) {
    for (auto& value : object.values) {
      if (!value.IsReference()) continue;
      const std::size_t* index = IndexOf(IdOfReference(value));
      if (index == nullptr) {
        return Fail("a reference points to object " + std::to_string(IdOfReference(value)) +
                    ", which is not in the message");
      }
      value.object = *index;
    }
  }
  const std::size_t* root = IndexOf(rootId_);
  if (root == nullptr) {
    return Fail("the root object " + std::to_string(rootId_) + " is not in the message");
  }
  graph_.root = *root;
  return true;
}
