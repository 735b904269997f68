#include "game/core/PlayDataGraph.h"

#include "game/core/SavedObjectReader.h"

namespace {

std::shared_ptr<const NrbfClassLayout> PlayDataLayout(const SaveFormat& format) {
  auto int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
  auto boolean = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean);
  auto flags = NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Boolean);
  return std::make_shared<const NrbfClassLayout>(NrbfClassLayout{
      "PlayData",
      format.library,
      {"level", "coin", "nowCar", "nowTheme", "cars", "house", "days", "skinProgress", "daysList",
       "tasks", "houseExperience", "isSound", "isShock", "key"},
      {int32, int32, int32, int32, flags, flags, flags,
       NrbfTypeInfo::Primitive(NrbfPrimitiveType::Single),
       NrbfTypeInfo::SystemClass(format.stringListType),
       NrbfTypeInfo::Class("Task[]", format.library), int32, boolean, boolean, int32}});
}

std::shared_ptr<const NrbfClassLayout> StringListLayout(const SaveFormat& format) {
  auto int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
  return std::make_shared<const NrbfClassLayout>(
      NrbfClassLayout{format.stringListType,
                      {},
                      {"_items", "_size", "_version"},
                      {NrbfTypeInfo::StringArray(), int32, int32}});
}

std::shared_ptr<const NrbfClassLayout> TaskLayout(const SaveFormat& format) {
  auto int32 = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
  return std::make_shared<const NrbfClassLayout>(
      NrbfClassLayout{"Task",
                      format.library,
                      {"name", "progress", "target", "coin", "isGet"},
                      {NrbfTypeInfo::String(), int32, int32, int32,
                       NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean)}});
}

Task ReadTask(SavedObjectReader task) {
  std::string name = task.String("name").value_or("");
  int progress = task.Int32("progress");
  int target = task.Int32("target");
  int coin = task.Int32("coin");
  bool isGet = task.Boolean("isGet");
  return Task(std::move(name), progress, target, coin, isGet);
}

}  // namespace

PlayDataGraph::PlayDataGraph(const SaveFormat& format)
    : playData_(PlayDataLayout(format)),
      stringList_(StringListLayout(format)),
      task_(TaskLayout(format)),
      taskArray_(NrbfArrayShape::Binary(NrbfTypeInfo::Class("Task", format.library))) {}

NrbfGraph PlayDataGraph::ToGraph(const PlayData& data) const {
  NrbfGraph graph;
  graph.objects.reserve(16 + static_cast<std::size_t>(data.daysList.Count()));
  graph.root = graph.Add(NrbfObject::Class(playData_, {}));
  std::vector<NrbfValue> values{NrbfValue::Int32(data.level),
                                NrbfValue::Int32(data.coin),
                                NrbfValue::Int32(data.nowCar),
                                NrbfValue::Int32(data.nowTheme),
                                graph.AddBooleanArray(data.cars),
                                graph.AddBooleanArray(data.house),
                                graph.AddBooleanArray(data.days),
                                NrbfValue::Single(data.skinProgress),
                                NrbfValue::Reference(AddList(graph, data.daysList)),
                                NrbfValue::Reference(AddTasks(graph, data.tasks)),
                                NrbfValue::Int32(data.houseExperience),
                                NrbfValue::Boolean(data.isSound),
                                NrbfValue::Boolean(data.isShock),
                                NrbfValue::Int32(data.key)};
  graph.objects[graph.root].values = std::move(values);
  return graph;
}

std::size_t PlayDataGraph::AddList(NrbfGraph& graph, const StringList& list) const {
  // The storage array is as long as the list's capacity; the slots past its entries are null.
  std::vector<NrbfValue> items(static_cast<std::size_t>(list.Capacity()));
  for (int i = 0; i < list.Count(); ++i) {
    items[static_cast<std::size_t>(i)] = graph.AddString(list[i]);
  }
  static const auto kStorage = NrbfArrayShape::SingleString();
  std::size_t storage = graph.Add(NrbfObject::Array(kStorage, std::move(items)));
  return graph.Add(
      NrbfObject::Class(stringList_, {NrbfValue::Reference(storage), NrbfValue::Int32(list.Count()),
                                      NrbfValue::Int32(list.Version())}));
}

std::size_t PlayDataGraph::AddTasks(NrbfGraph& graph, const std::vector<Task>& tasks) const {
  std::vector<NrbfValue> elements;
  elements.reserve(tasks.size());
  for (const Task& task : tasks) {
    std::size_t object = graph.Add(NrbfObject::Class(
        task_,
        {graph.AddString(task.name), NrbfValue::Int32(task.progress), NrbfValue::Int32(task.target),
         NrbfValue::Int32(task.coin), NrbfValue::Boolean(task.isGet)}));
    elements.push_back(NrbfValue::Reference(object));
  }
  return graph.Add(NrbfObject::Array(taskArray_, std::move(elements)));
}

ReadResult<PlayData> PlayDataGraph::FromGraph(const NrbfGraph& graph) {
  std::string error;
  const NrbfObject* root = SavedObjectReader::RootClass(graph, "PlayData", error);
  if (root == nullptr) return ReadResult<PlayData>::Fail(error);
  SavedObjectReader fields(graph, *root, "PlayData", error);
  PlayData data{PlayData::Unfilled{}};
  data.level = fields.Int32("level");
  data.coin = fields.Int32("coin");
  data.nowCar = fields.Int32("nowCar");
  data.nowTheme = fields.Int32("nowTheme");
  data.cars = fields.BooleanArray("cars");
  data.house = fields.BooleanArray("house");
  data.days = fields.BooleanArray("days");
  data.skinProgress = fields.Single("skinProgress");
  data.daysList = fields.List("daysList");
  std::vector<const NrbfObject*> tasks = fields.ClassArray("tasks", "Task");
  data.tasks.reserve(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    data.tasks.push_back(
        ReadTask(fields.Nested(*tasks[i], "PlayData.tasks[" + std::to_string(i) + "]")));
  }
  data.houseExperience = fields.Int32("houseExperience");
  data.isSound = fields.Boolean("isSound");
  data.isShock = fields.Boolean("isShock");
  data.key = fields.Int32("key");
  if (error.empty()) error = data.Problem();
  if (!error.empty()) return ReadResult<PlayData>::Fail(error);
  return ReadResult<PlayData>::Ok(std::move(data));
}
