#pragma once

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveStore.h"

// The owner of the saved progress for the whole run. Loading and saving live in SaveStore; this
// class only holds the two graphs and the store that reads and writes them.
//
// Instance and SaveData stay inline: PlayData's setters call them, and keeping them out of a
// separate object file lets the save tools link the save code alone.
class GameManager {
 public:
  static inline GameManager* Instance = nullptr;

  PlayData data;
  HouseData houseData;
  SaveStore saveStore;

  void LoadData() { saveStore.LoadData(data, houseData); }
  void SaveData() { saveStore.SaveData(data, houseData); }
};
