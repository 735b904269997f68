// What the reader does with input that is not a well-formed message: every problem is an error
// that says what was wrong, never a crash, an out-of-bounds read or an unbounded allocation.

#include <gtest/gtest.h>

#include <random>

#include "SaveTestFiles.h"
#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"

using save_test::Bytes;

namespace {

// Builds messages record by record.
class Message {
 public:
  Message& Header(std::int32_t root = 1, std::int32_t major = 1) {
    return Byte(0).Int(root).Int(-1).Int(major).Int(0);
  }
  Message& Byte(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  Message& Int(std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
  Message& Text(const std::string& text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Message& Library(std::int32_t id) { return Byte(12).Int(id).Text("Lib"); }
  // A class "C" with one member "m" of the given binary type (no extra type info needed).
  Message& Class(std::int32_t id, std::uint8_t memberType, std::int32_t library = 2) {
    return Byte(5).Int(id).Text("C").Int(1).Text("m").Byte(memberType).Int(library);
  }
  Message& BoolArray(std::int32_t id, std::int32_t length) {
    return Byte(15).Int(id).Int(length).Byte(1);
  }
  Message& End() { return Byte(11); }

  Bytes bytes;
};

std::string ReadError(const Bytes& bytes) {
  auto result = NrbfReader::Read(bytes);
  return result ? "(read without error)" : result.error;
}

TEST(NrbfReader, EveryTruncationOfARealFileIsAnError) {
  for (const char* name : {"edited-Car.bin", "edited-House.bin"}) {
    Bytes file = save_test::Corpus(name);
    ASSERT_TRUE(NrbfReader::Read(file)) << name;
    for (std::size_t size = 0; size < file.size(); ++size) {
      Bytes cut(file.begin(), file.begin() + static_cast<long>(size));
      EXPECT_NE(ReadError(cut).find("the data ends"), std::string::npos)
          << name << " cut at " << size;
    }
  }
}

TEST(NrbfReader, BytesAfterTheMessageEndAreIgnored) {
  Bytes file = save_test::Corpus("fresh-Car.bin");
  Bytes withStale = file;
  Bytes stale = save_test::Corpus("edited-Car.bin");
  withStale.insert(withStale.end(), stale.begin() + static_cast<long>(file.size()), stale.end());
  auto graph = NrbfReader::Read(withStale);
  ASSERT_TRUE(graph) << graph.error;
  EXPECT_EQ(NrbfWriter::Write(*graph.value), file);
}

struct BadMessage {
  const char* what;
  Bytes bytes;
  const char* error;
};

std::vector<BadMessage> BadMessages() {
  auto msg = [] { return Message(); };
  return {
      {"empty", {}, "the data ends before the stream header"},
      {"text", {'h', 'e', 'l', 'l', 'o'}, "not a serialized .NET object stream"},
      {"version 2.0", msg().Header(1, 2).End().bytes, "format version 2.0 is not supported"},
      {"no message end", msg().Header().BoolArray(1, 0).bytes, "message-end record is missing"},
      {"unknown record", msg().Header().Byte(0x2a).bytes, "record kind 42 cannot start an object"},
      {"negative array length", msg().Header().BoolArray(1, -1).End().bytes,
       "the length of a primitive array is negative"},
      {"array longer than the file", msg().Header().BoolArray(1, 0x7fffffff).End().bytes,
       "the length of a primitive array is 2147483647 but the data ends 1 byte(s) later"},
      {"string longer than the file",
       msg().Header().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0x7f).End().bytes,
       "a string is 2097151 but the data ends 1 byte(s) later"},
      {"string length over 31 bits",
       msg().Header().Byte(6).Int(1).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x0f).bytes,
       "does not fit in 31 bits"},
      {"huge member count", msg().Header().Byte(5).Int(1).Text("C").Int(0x40000000).bytes,
       "the member count of a class record is 1073741824"},
      {"huge string array",
       msg().Header().Byte(17).Int(1).Int(0x7fffffff).Byte(14).Int(0x7fffffff).End().bytes,
       "more than 65536 elements"},
      {"huge rectangular array",
       msg().Header().Byte(7).Int(1).Byte(2).Int(2).Int(0x10000).Int(0x10000).Byte(2).End().bytes,
       "more than 65536 elements"},
      {"rank 0", msg().Header().Byte(7).Int(1).Byte(0).Int(0).End().bytes, "has rank 0"},
      {"null run past the array",
       msg().Header().Byte(17).Int(1).Int(3).Byte(13).Byte(4).End().bytes,
       "a run of 4 nulls does not fit the 3 element(s) left"},
      {"null run outside an array",
       msg().Header().Library(2).Class(1, 1).Byte(13).Byte(2).End().bytes,
       "a run of nulls stands outside an array"},
      {"undeclared library", msg().Header().Class(1, 1, 7).Byte(10).End().bytes,
       "library id 7 is used before it is declared"},
      {"layout of an unread object", msg().Header().Byte(1).Int(1).Int(9).End().bytes,
       "reuses the class layout of object 9, which has not been read"},
      {"dangling reference", msg().Header().Library(2).Class(1, 2).Byte(9).Int(5).End().bytes,
       "a reference points to object 5, which is not in the message"},
      {"missing root", msg().Header(7).BoolArray(1, 0).End().bytes,
       "the root object 7 is not in the message"},
      {"duplicate id", msg().Header().BoolArray(1, 0).BoolArray(1, 0).End().bytes,
       "object id 1 is used twice"},
      {"bad primitive type", msg().Header().Byte(15).Int(1).Int(1).Byte(18).Byte(0).End().bytes,
       "element type 18, which is not a primitive"},
      {"bad member type", msg().Header().Library(2).Class(1, 9).End().bytes,
       "member type 9 is not one the format defines"},
      {"bad UTF-8 character", msg().Header().Byte(15).Int(1).Int(1).Byte(3).Byte(0xff).End().bytes,
       "cannot begin a UTF-8 character"},
  };
}

TEST(NrbfReader, MalformedMessagesAreErrorsThatSayWhatIsWrong) {
  for (const BadMessage& bad : BadMessages()) {
    std::string error = ReadError(bad.bytes);
    EXPECT_NE(error.find(bad.error), std::string::npos)
        << bad.what << ": got \"" << error << "\", expected it to contain \"" << bad.error << "\"";
    EXPECT_EQ(error.rfind("at byte ", 0), 0u) << bad.what << ": " << error;
  }
}

TEST(NrbfReader, NestingIsBounded) {
  // Each object holds the next one inline in its only member, far deeper than any real graph.
  Message message;
  message.Header().Library(2);
  for (int depth = 0; depth < 10000; ++depth) message.Class(depth + 1, 2);
  std::string error = ReadError(message.bytes);
  EXPECT_NE(error.find("nested more than 32 levels deep"), std::string::npos) << error;
}

TEST(NrbfReader, RandomCorruptionOfARealFileNeverCrashes) {
  // A cheap, always-on cousin of the fuzz run: flipped bytes must give a graph or an error.
  Bytes file = save_test::Corpus("edited-Car.bin");
  std::mt19937 random(12345);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = file;
    for (int flips = 1 + round % 4; flips > 0; --flips) {
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    }
    auto graph = NrbfReader::Read(bytes);
    if (graph) NrbfWriter::Write(*graph.value);
  }
}

}  // namespace
