#include "game/core/NrbfWriter.h"

#include <algorithm>

#include "game/core/NrbfReader.h"

namespace {

void WriteRecordType(NrbfOutput& out, NrbfRecordType type) {
  out.Byte(static_cast<std::uint8_t>(type));
}

// Bytes of the UTF-8 character whose first byte is the lowest of `bits`.
int Utf8Size(std::uint64_t bits) {
  auto lead = static_cast<std::uint8_t>(bits);
  // For é, the bytes C3 A9, `bits` is 0xa9c3; the cast keeps 0xc3, which is below 0xe0, so the
  // size is 2.
  return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
  std::vector<std::uint8_t> bytes;
  // Room for a save file of either kind, so writing one does not grow the buffer.
  bytes.reserve(2048);
  Write(graph, bytes);
  return bytes;
}

void NrbfWriter::Write(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes) {
  NrbfWriter(graph, bytes).WriteMessage();
}

// `ids_` has a slot per graph object: 0 means not numbered yet, a negative id marks a value
// written inline. An object is queued only when it gets its first id, so the reserved queue is
// large enough.
NrbfWriter::NrbfWriter(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes)
    : graph_(graph), out_(bytes), ids_(graph.objects.size(), 0) {
  queue_.reserve(graph.objects.size());
}

void NrbfWriter::WriteMessage() {
  WriteRecordType(out_, NrbfRecordType::SerializedStreamHeader);
  out_.Int32(1);   // root id
  out_.Int32(-1);  // header id: no headers
  out_.Int32(1);   // major version
  out_.Int32(0);   // minor version
  bool isNew = false;
  // The header has already named id 1 as the root, so the root has to be looked up before anything
  // else takes a number.
  LookUp(graph_.root, isNew);
  queue_.push_back(graph_.root);
  // WriteObject can append to the queue, so the loop goes by index and reads the size again each
  // time.
  for (std::size_t next = 0; next < queue_.size(); ++next) WriteObject(queue_[next]);
  WriteRecordType(out_, NrbfRecordType::MessageEnd);
}

std::int32_t NrbfWriter::LookUp(std::size_t index, bool& isNew) {
  // .NET advances its id counter on every lookup of an object that is not the one looked up
  // last, even when the object already has an id; the gaps this leaves are part of the format
  // as written, so they are reproduced.
  isNew = ids_[index] == 0;
  // With the counter at 2, looking up A, A, B, A gives 2, 2, 3, 2: the second A takes no number,
  // the last one uses up 4, and the next new object gets 5.
  if (index == lastLookedUp_ && !isNew) return ids_[index];
  std::int32_t next = nextId_++;
  if (isNew) ids_[index] = next;
  lastLookedUp_ = index;
  return ids_[index];
}

// The object's id must be assigned before this call; it is read here, not created.
void NrbfWriter::WriteObject(std::size_t index) {
  const NrbfObject& object = graph_.objects[index];
  std::int32_t id = ids_[index];
  switch (object.kind) {
    case NrbfObject::Kind::Class:
      WriteClass(id, object);
      break;
    case NrbfObject::Kind::String:
      WriteRecordType(out_, NrbfRecordType::BinaryObjectString);
      out_.Int32(id);
      out_.LengthPrefixedString(object.text);
      break;
    case NrbfObject::Kind::Array:
      WriteArray(id, object);
      break;
  }
}

void NrbfWriter::WriteClass(std::int32_t id, const NrbfObject& object) {
  const NrbfClassLayout& layout = *object.layout;
  // The first object with a layout writes it in full, and later ones give only that object's id.
  // The id is negative if that first object was inline, so the test is for non-zero, not for
  // positive.
  if (std::int32_t owner = LayoutOwner(layout)) {
    WriteRecordType(out_, NrbfRecordType::ClassWithId);
    out_.Int32(id);
    out_.Int32(owner);
  } else {
    WriteClassRecord(id, layout);
  }
  // The layout decides how many values follow: surplus values are dropped and missing ones count
  // as null, which a primitive member turns into zero. Primitive members have no record type in
  // front of them.
  for (std::size_t i = 0; i < layout.memberTypes.size(); ++i) {
    const NrbfTypeInfo& type = layout.memberTypes[i];
    NrbfValue value = i < object.values.size() ? object.values[i] : NrbfValue::Null();
    if (type.binaryType == NrbfBinaryType::Primitive) {
      WritePrimitive(type.primitiveType, value);
    } else {
      WriteRecordValue(value);
    }
  }
}

void NrbfWriter::WriteClassRecord(std::int32_t id, const NrbfClassLayout& layout) {
  // A library is a record of its own and cannot appear inside the class record, so every library
  // the layout names is declared before the class record starts.
  if (!layout.IsSystemClass()) DeclareLibrary(layout.library);
  for (const auto& type : layout.memberTypes) DeclareLibraries(type);
  // Registered before the member values are written, so an inline value of the same class nested
  // in them already refers back to this object. Only the layout's address is kept, so the graph
  // must outlive the writer.
  layouts_.emplace_back(&layout, id);
  WriteRecordType(out_, layout.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                               : NrbfRecordType::ClassWithMembersAndTypes);
  out_.Int32(id);
  out_.LengthPrefixedString(layout.name);
  out_.Int32(static_cast<std::int32_t>(layout.memberNames.size()));
  for (const auto& name : layout.memberNames) out_.LengthPrefixedString(name);
  WriteTypeInfos(layout.memberTypes);
  if (!layout.IsSystemClass()) out_.Int32(LibraryId(layout.library));
}

void NrbfWriter::WriteTypeInfos(const std::vector<NrbfTypeInfo>& types) {
  // The format wants the type bytes of all members first and their details after that, so this
  // takes two passes. An Int32 and a String member give two type bytes, then one primitive type
  // byte for the first.
  for (const auto& type : types) out_.Byte(static_cast<std::uint8_t>(type.binaryType));
  for (const auto& type : types) WriteTypeInfo(type);
}

void NrbfWriter::WriteTypeInfo(const NrbfTypeInfo& type) {
  switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      out_.Byte(static_cast<std::uint8_t>(type.primitiveType));
      break;
    case NrbfBinaryType::SystemClass:
      out_.LengthPrefixedString(type.className);
      break;
    case NrbfBinaryType::Class:
      out_.LengthPrefixedString(type.className);
      out_.Int32(LibraryId(type.library));
      break;
    default:
      break;
  }
}

void NrbfWriter::WriteArray(std::int32_t id, const NrbfObject& array) {
  const NrbfArrayShape& shape = *array.shape;
  auto length = static_cast<std::int32_t>(array.values.size());
  switch (shape.record) {
    case NrbfArrayShape::Record::SinglePrimitive:
      WriteRecordType(out_, NrbfRecordType::ArraySinglePrimitive);
      out_.Int32(id);
      out_.Int32(length);
      out_.Byte(static_cast<std::uint8_t>(shape.elementType.primitiveType));
      return WriteElements(array, array.values.size());
    case NrbfArrayShape::Record::SingleString:
    case NrbfArrayShape::Record::SingleObject:
      WriteRecordType(out_, shape.record == NrbfArrayShape::Record::SingleString
                                ? NrbfRecordType::ArraySingleString
                                : NrbfRecordType::ArraySingleObject);
      out_.Int32(id);
      out_.Int32(length);
      return WriteElements(array, array.values.size());
    case NrbfArrayShape::Record::Binary:
      // Has to come before the array's record type, for the same reason as in WriteClassRecord.
      DeclareLibraries(shape.elementType);
      WriteRecordType(out_, NrbfRecordType::BinaryArray);
      out_.Int32(id);
      WriteBinaryArrayHeader(array);
      return WriteElements(array, BinaryArrayCount(array));
  }
}

std::size_t NrbfWriter::BinaryArrayCount(const NrbfObject& array) {
  // One dimension is as long as its elements; for more, the dimensions decide and the elements
  // are cut or padded to fit, so the message stays well formed.
  const NrbfArrayShape& shape = *array.shape;
  if (shape.Rank() == 1) return array.values.size();
  std::size_t count = 1;
  // Lengths 2 and 3 give 6 elements: with 4 values two nulls are added, with 7 the last is left
  // out. Negative lengths count as 0 here and in WriteBinaryArrayHeader, and the two must agree.
  for (std::int32_t length : shape.lengths) count *= static_cast<std::size_t>(std::max(length, 0));
  return count;
}

void NrbfWriter::WriteBinaryArrayHeader(const NrbfObject& array) {
  const NrbfArrayShape& shape = *array.shape;
  out_.Byte(static_cast<std::uint8_t>(shape.arrayType));
  out_.Int32(shape.Rank());
  if (shape.Rank() == 1) {
    out_.Int32(static_cast<std::int32_t>(array.values.size()));
  } else {
    for (std::int32_t length : shape.lengths) out_.Int32(std::max(length, 0));
  }
  if (IsOffsetArray(shape.arrayType)) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(shape.Rank()); ++i) {
      out_.Int32(i < shape.lowerBounds.size() ? shape.lowerBounds[i] : 0);
    }
  }
  out_.Byte(static_cast<std::uint8_t>(shape.elementType.binaryType));
  WriteTypeInfo(shape.elementType);
}

void NrbfWriter::WriteElements(const NrbfObject& array, std::size_t count) {
  auto element = [&array](std::size_t i) {
    return i < array.values.size() ? array.values[i] : NrbfValue::Null();
  };
  const NrbfTypeInfo& elementType = array.shape->elementType;
  // Primitive elements are bare values without record types, so a null among them cannot be
  // expressed and comes out as zero.
  if (elementType.binaryType == NrbfBinaryType::Primitive ||
      array.shape->record == NrbfArrayShape::Record::SinglePrimitive) {
    for (std::size_t i = 0; i < count; ++i) {
      WritePrimitive(elementType.primitiveType, element(i));
    }
    return;
  }
  // Consecutive nulls are written as one run.
  std::int32_t nulls = 0;
  for (std::size_t i = 0; i < count; ++i) {
    NrbfValue value = element(i);
    if (value.IsNull()) {
      ++nulls;
      continue;
    }
    WriteNullRun(nulls);
    nulls = 0;
    WriteRecordValue(value);
  }
  // Writes the nulls at the end of the array. Null, null, reference, null becomes a run of two,
  // the reference and a single null.
  WriteNullRun(nulls);
}

// Picks the shortest record: one null is a lone type byte, 2 to 255 add a one-byte count, and 256
// or more need a four-byte count.
void NrbfWriter::WriteNullRun(std::int32_t count) {
  if (count == 0) return;
  if (count == 1) {
    WriteRecordType(out_, NrbfRecordType::ObjectNull);
  } else if (count < 256) {
    WriteRecordType(out_, NrbfRecordType::ObjectNullMultiple256);
    out_.Byte(static_cast<std::uint8_t>(count));
  } else {
    WriteRecordType(out_, NrbfRecordType::ObjectNullMultiple);
    out_.Int32(count);
  }
}

void NrbfWriter::WriteRecordValue(const NrbfValue& value) {
  switch (value.kind) {
    case NrbfValue::Kind::Null:
      WriteRecordType(out_, NrbfRecordType::ObjectNull);
      return;
    case NrbfValue::Kind::Primitive:
      // A primitive where an object is declared: a boxed value.
      WriteRecordType(out_, NrbfRecordType::MemberPrimitiveTyped);
      out_.Byte(static_cast<std::uint8_t>(value.primitiveType));
      WritePrimitive(value.primitiveType, value);
      return;
    case NrbfValue::Kind::Reference:
      break;
  }
  const NrbfObject& target = graph_.objects[value.object];
  // Only the first use is written inline; after that the id is set and later uses become
  // references to the negative id. Setting it before WriteObject also makes a value that contains
  // itself end in a reference instead of recursing.
  if (target.inlineValue && ids_[value.object] == 0 && inlineDepth_ < NrbfReader::kMaxDepth) {
    // Value types take the next id, negated, and are written where they are used. Past the
    // nesting a reader accepts they are written like other objects, which reads the same.
    ids_[value.object] = -nextId_++;
    ++inlineDepth_;
    WriteObject(value.object);
    --inlineDepth_;
    return;
  }
  bool isNew = false;
  std::int32_t id = LookUp(value.object, isNew);
  // A string is written at its first use, in place of a reference. Other new objects are queued,
  // so their reference comes before the object itself.
  if (isNew && target.kind == NrbfObject::Kind::String) {
    WriteObject(value.object);
    return;
  }
  if (isNew) queue_.push_back(value.object);
  WriteRecordType(out_, NrbfRecordType::MemberReference);
  out_.Int32(id);
}

void NrbfWriter::WritePrimitive(NrbfPrimitiveType type, const NrbfValue& value) {
  // A value that does not match the declared type is written as that type's zero, so the message
  // stays well formed whatever the graph holds.
  bool matches = value.IsPrimitive(type);
  switch (type) {
    case NrbfPrimitiveType::Char:
      out_.Fixed(matches ? value.bits : 0, matches ? Utf8Size(value.bits) : 1);
      break;
    case NrbfPrimitiveType::Decimal:
      // The index is checked because a decimal's text lives in another graph object; without a
      // usable one the text is "0".
      out_.LengthPrefixedString(matches && value.object < graph_.objects.size()
                                    ? std::string_view(graph_.objects[value.object].text)
                                    : std::string_view("0"));
      break;
    default:
      out_.Fixed(matches ? value.bits : 0, NrbfFixedSize(type));
      break;
  }
}

void NrbfWriter::DeclareLibrary(const std::string& library) {
  if (LibraryId(library) != 0) return;
  // A library's id comes from the same counter, through a lookup of a string made for it.
  std::int32_t id = nextId_++;
  // Forgets the last object looked up, so the next lookup takes a number even if it is for the
  // same object as before the library.
  lastLookedUp_ = kNoObject;
  libraries_.emplace_back(library, id);
  WriteRecordType(out_, NrbfRecordType::BinaryLibrary);
  out_.Int32(id);
  out_.LengthPrefixedString(library);
}

void NrbfWriter::DeclareLibraries(const NrbfTypeInfo& type) {
  if (type.binaryType == NrbfBinaryType::Class) DeclareLibrary(type.library);
}

// Returns 0 for a library not declared yet, so code that writes the result has to declare the
// library first.
std::int32_t NrbfWriter::LibraryId(const std::string& library) const {
  for (const auto& [name, id] : libraries_) {
    if (name == library) return id;
  }
  return 0;
}

std::int32_t NrbfWriter::LayoutOwner(const NrbfClassLayout& layout) const {
  for (const auto& [written, id] : layouts_) {
    // The address comparison is a shortcut; comparing contents also lets objects with equal but
    // separately allocated layouts share one class record.
    if (written == &layout || *written == layout) return id;
  }
  return 0;
}
