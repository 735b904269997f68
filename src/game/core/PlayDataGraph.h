#pragma once

#include <memory>

#include "game/core/NrbfGraph.h"
#include "game/core/PlayData.h"
#include "game/core/SaveFormat.h"
#include "storage/ReadResult.h"

// Turns a PlayData into the object graph "Car.bin" holds and back. The class layouts are built
// once per format, so converting on every save costs no more than the objects themselves.
class PlayDataGraph {
 public:
  explicit PlayDataGraph(const SaveFormat& format = {});

  NrbfGraph ToGraph(const PlayData& data) const;
  // Requires a root of class PlayData with every member the game uses, and values it can use.
  static ReadResult<PlayData> FromGraph(const NrbfGraph& graph);

 private:
  std::size_t AddList(NrbfGraph& graph, const StringList& list) const;
  std::size_t AddTasks(NrbfGraph& graph, const std::vector<Task>& tasks) const;

  std::shared_ptr<const NrbfClassLayout> playData_;
  std::shared_ptr<const NrbfClassLayout> stringList_;
  std::shared_ptr<const NrbfClassLayout> task_;
  std::shared_ptr<const NrbfArrayShape> taskArray_;
};
