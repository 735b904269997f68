#include "game/core/HouseDataGraph.h"

#include "game/core/SavedObjectReader.h"

namespace {

std::shared_ptr<const NrbfClassLayout> HouseDataLayout(const SaveFormat& format) {
  return std::make_shared<const NrbfClassLayout>(NrbfClassLayout{
      "HouseData", format.library, {"hDatas"}, {NrbfTypeInfo::Class("HData[]", format.library)}});
}

std::shared_ptr<const NrbfClassLayout> HouseLayout(const SaveFormat& format) {
  auto int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
  return std::make_shared<const NrbfClassLayout>(
      NrbfClassLayout{"HData",
                      format.library,
                      {"houseLevelNum", "houseTwoNum", "otherNum", "lastTime"},
                      {int32, int32, NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Boolean),
                       NrbfTypeInfo::String()}});
}

HData ReadHouse(SavedObjectReader house) {
  int levelNum = house.Int32("houseLevelNum");
  int twoNum = house.Int32("houseTwoNum");
  HData data(levelNum, twoNum, 0);
  data.otherNum = house.BooleanArray("otherNum");
  data.lastTime = house.String("lastTime");
  return data;
}

}  // namespace

HouseDataGraph::HouseDataGraph(const SaveFormat& format)
    : houseData_(HouseDataLayout(format)),
      house_(HouseLayout(format)),
      houseArray_(NrbfArrayShape::Binary(NrbfTypeInfo::Class("HData", format.library))) {}

NrbfGraph HouseDataGraph::ToGraph(const HouseData& houseData) const {
  NrbfGraph graph;
  graph.objects.reserve(2 + 3 * houseData.hDatas.size());
  graph.root = graph.Add(NrbfObject::Class(houseData_, {}));
  std::vector<NrbfValue> houses;
  houses.reserve(houseData.hDatas.size());
  for (const HData& house : houseData.hDatas) {
    std::vector<NrbfValue> values{
        NrbfValue::Int32(house.houseLevelNum), NrbfValue::Int32(house.houseTwoNum),
        graph.AddBooleanArray(house.otherNum), graph.AddString(house.lastTime)};
    houses.push_back(NrbfValue::Reference(graph.Add(NrbfObject::Class(house_, std::move(values)))));
  }
  std::size_t array = graph.Add(NrbfObject::Array(houseArray_, std::move(houses)));
  graph.objects[graph.root].values = {NrbfValue::Reference(array)};
  return graph;
}

ReadResult<HouseData> HouseDataGraph::FromGraph(const NrbfGraph& graph) {
  std::string error;
  const NrbfObject* root = SavedObjectReader::RootClass(graph, "HouseData", error);
  if (root == nullptr) return ReadResult<HouseData>::Fail(error);
  SavedObjectReader fields(graph, *root, "HouseData", error);
  std::vector<const NrbfObject*> houses = fields.ClassArray("hDatas", "HData");
  HouseData houseData;
  houseData.hDatas.clear();
  for (std::size_t i = 0; i < houses.size(); ++i) {
    houseData.hDatas.push_back(
        ReadHouse(fields.Nested(*houses[i], "HouseData.hDatas[" + std::to_string(i) + "]")));
  }
  if (error.empty()) error = houseData.Problem();
  if (!error.empty()) return ReadResult<HouseData>::Fail(error);
  return ReadResult<HouseData>::Ok(std::move(houseData));
}
