// Converting the saved classes to and from the files' object graphs: the exact bytes, and the
// files the game cannot use.

#include <gtest/gtest.h>

#include <functional>

#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"
#include "game/core/SaveCodec.h"

using save_test::Bytes;
using save_test::Corpus;
using save_test::Difference;

namespace {

TEST(SaveGraph, WritesTheSameBytesAsTheReferenceSerializer) {
  // The corpus files were written by the reference serializer (see MonoCrossCheckTest).
  SaveCodec codec;
  for (const char* name : {"fresh", "edited", "cleared", "cleared-long"}) {
    SaveScenario scenario = SaveScenario::Build(name);
    EXPECT_EQ(Difference(codec.Encode(scenario.data), Corpus(std::string(name) + "-Car.bin")), "")
        << name;
  }
  for (const char* name : {"fresh", "edited"}) {
    SaveScenario scenario = SaveScenario::Build(name);
    EXPECT_EQ(
        Difference(codec.Encode(scenario.houseData), Corpus(std::string(name) + "-House.bin")), "")
        << name;
  }
}

TEST(SaveGraph, ReadsEveryValueBack) {
  SaveScenario edited = SaveScenario::Build("edited");
  auto data = SaveCodec::DecodePlayData(Corpus("edited-Car.bin"));
  auto houseData = SaveCodec::DecodeHouseData(Corpus("edited-House.bin"));
  ASSERT_TRUE(data) << data.error;
  ASSERT_TRUE(houseData) << houseData.error;
  EXPECT_EQ(SaveScenario::Dump(*data.value), SaveScenario::Dump(edited.data));
  EXPECT_TRUE(*data.value == edited.data);
  EXPECT_TRUE(*houseData.value == edited.houseData);
  EXPECT_FALSE(houseData.value->hDatas[2].lastTime.has_value()) << "null stays null";
  EXPECT_EQ(houseData.value->hDatas[3].lastTime, "") << "and empty stays empty";
}

TEST(SaveGraph, TheLibraryNameIsAWriterSetting) {
  SaveFormat format;
  format.library = "Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
  Bytes car = SaveCodec(format).Encode(PlayData());
  std::string text(car.begin(), car.end());
  EXPECT_NE(text.find(format.library), std::string::npos);
  EXPECT_EQ(text.find(SaveFormat::kDefaultLibrary), std::string::npos);
  EXPECT_TRUE(SaveCodec::DecodePlayData(car)) << "readers do not depend on the library";
}

// A fresh Car.bin with one thing changed in its graph.
Bytes EditedCar(const std::function<void(NrbfGraph&)>& edit) {
  auto graph = NrbfReader::Read(Corpus("fresh-Car.bin"));
  edit(*graph.value);
  return NrbfWriter::Write(*graph.value);
}

NrbfObject& MemberObject(NrbfGraph& graph, const char* member) {
  return graph.objects[graph.Root().Member(member)->object];
}

NrbfValue& MemberValue(NrbfGraph& graph, const char* member) {
  NrbfObject& root = graph.objects[graph.root];
  return root.values[static_cast<std::size_t>(root.layout->MemberIndex(member))];
}

void RenameRoot(NrbfGraph& graph, const char* name) {
  auto layout = std::make_shared<NrbfClassLayout>(*graph.Root().layout);
  layout->name = name;
  graph.objects[graph.root].layout = layout;
}

void MakeCoinInt64(NrbfGraph& graph) {
  auto layout = std::make_shared<NrbfClassLayout>(*graph.Root().layout);
  layout->memberTypes[static_cast<std::size_t>(layout->MemberIndex("coin"))] =
      NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int64);
  graph.objects[graph.root].layout = layout;
  MemberValue(graph, "coin") = NrbfValue::Primitive(NrbfPrimitiveType::Int64, 5);
}

TEST(SaveGraph, RejectsFilesTheGameCannotUse) {
  struct Case {
    const char* what;
    std::function<void(NrbfGraph&)> edit;
    const char* error;
  };
  const std::vector<Case> cases{
      {"another root class", [](NrbfGraph& g) { RenameRoot(g, "HouseData"); },
       "the root object is class HouseData, not PlayData"},
      {"too few car skins", [](NrbfGraph& g) { MemberObject(g, "cars").values.resize(5); },
       "cars has 5 entries, the game needs 12"},
      {"a selected skin outside them",
       [](NrbfGraph& g) { MemberValue(g, "nowCar") = NrbfValue::Int32(12); },
       "nowCar is 12, not one of the car skins"},
      {"level 0", [](NrbfGraph& g) { MemberValue(g, "level") = NrbfValue::Int32(0); },
       "level is 0, outside 1 to 10000000"},
      // Beyond these a win or a reward would overflow.
      {"level past the range",
       [](NrbfGraph& g) { MemberValue(g, "level") = NrbfValue::Int32(10000001); },
       "level is 10000001, outside 1 to 10000000"},
      {"level at the top of int",
       [](NrbfGraph& g) { MemberValue(g, "level") = NrbfValue::Int32(2147483647); },
       "level is 2147483647, outside 1 to 10000000"},
      {"negative coins", [](NrbfGraph& g) { MemberValue(g, "coin") = NrbfValue::Int32(-1); },
       "coin is -1, outside 0 to 2147483647"},
      {"keys past the range",
       [](NrbfGraph& g) { MemberValue(g, "key") = NrbfValue::Int32(2147483647); },
       "key is 2147483647, outside 0 to 1000"},
      {"negative experience",
       [](NrbfGraph& g) { MemberValue(g, "houseExperience") = NrbfValue::Int32(-5); },
       "houseExperience is -5, outside 0 to 2147483647"},
      {"a member of the wrong type", [](NrbfGraph& g) { MakeCoinInt64(g); },
       "PlayData.coin is not a 32-bit integer"},
      {"null skins", [](NrbfGraph& g) { MemberValue(g, "cars") = NrbfValue::Null(); },
       "PlayData.cars is null"},
      {"a list with more entries than room",
       [](NrbfGraph& g) { MemberObject(g, "daysList").values[1] = NrbfValue::Int32(3); },
       "PlayData.daysList says it holds 3 entries but has room for 0"},
      {"a null task", [](NrbfGraph& g) { MemberObject(g, "tasks").values[1] = NrbfValue::Null(); },
       "PlayData.tasks[1] is null"},
      {"two tasks", [](NrbfGraph& g) { MemberObject(g, "tasks").values.resize(2); },
       "tasks has 2 entries, the game needs 3"},
  };
  for (const Case& c : cases) {
    auto data = SaveCodec::DecodePlayData(EditedCar(c.edit));
    ASSERT_FALSE(data) << c.what;
    EXPECT_NE(data.error.find(c.error), std::string::npos)
        << c.what << ": got \"" << data.error << "\"";
  }
}

// What a refused file is called: a damaged save, or no save at all.
TEST(SaveGraph, TellsADamagedSaveFromAnotherFile) {
  const Bytes car = Corpus("fresh-Car.bin");
  const Bytes house = Corpus("fresh-House.bin");
  Bytes cut = car;
  cut.resize(car.size() / 2);
  Bytes newerVersion = car;
  newerVersion[9] = 2;
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,
                     0,    0,   13,  'I', 'H',  'D',  'R',  0,    0};
  Bytes headerOnly(car.begin(), car.begin() + 17);
  headerOnly.resize(200, 'x');
  const struct {
    const char* what;
    Bytes bytes;
    bool save;
  } cases[] = {
      {"a progress file", car, true},
      {"a house file", house, true},
      {"a progress file cut in half", cut, true},
      {"another format version", newerVersion, false},
      {"a picture", png, false},
      {"a stream header and no class of the game", headerOnly, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveCodec::BeginsAsSave(c.bytes), c.save) << c.what;
    if (c.save && c.bytes.size() < car.size()) {
      EXPECT_FALSE(SaveCodec::DecodePlayData(c.bytes)) << c.what;
    }
  }
}

TEST(SaveGraph, AMissingMemberIsNamed) {
  auto graph = NrbfReader::Read(Corpus("fresh-House.bin"));
  NrbfGraph& g = *graph.value;
  // Drop `lastTime` from the shared layout of the houses.
  NrbfObject& firstHouse = g.objects[g.objects[g.Root().values[0].object].values[0].object];
  auto layout = std::make_shared<NrbfClassLayout>(*firstHouse.layout);
  layout->memberNames.pop_back();
  layout->memberTypes.pop_back();
  for (auto& object : g.objects) {
    if (object.IsClass("HData")) {
      object.layout = layout;
      object.values.pop_back();
    }
  }
  auto houseData = SaveCodec::DecodeHouseData(NrbfWriter::Write(g));
  ASSERT_FALSE(houseData);
  EXPECT_EQ(houseData.error, "HouseData.hDatas[0].lastTime is missing");
}

}  // namespace
