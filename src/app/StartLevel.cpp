#include "app/StartLevel.h"

#include <system_error>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveStore.h"
#include "storage/SaveFolder.h"

namespace unpark {

std::string WriteStartLevel(const std::filesystem::path& dataDir, int level) {
  const SaveFolder folder(dataDir);
  for (const char* name : {SaveStore::kPlayDataFile, SaveStore::kHouseDataFile}) {
    std::error_code ec;
    if (std::filesystem::exists(folder.PathOf(name), ec) || ec)
      return "--level starts a fresh progress and never replaces one, but " +
             folder.PathOf(name).string() + " is there: give an empty --data-dir";
  }
  PlayData data;
  data.Level(level);
  const SaveCodec codec;
  return folder.Replace({{SaveStore::kPlayDataFile, codec.Encode(data)},
                         {SaveStore::kHouseDataFile, codec.Encode(HouseData{})}});
}

}  // namespace unpark
