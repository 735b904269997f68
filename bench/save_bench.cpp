// Saving and loading progress: a full crash-safe save of both files (two files written and
// flushed to disk, renamed, the folder flushed), and writing and reading "Car.bin" in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <string>

#include "game/core/SaveCodec.h"
#include "game/core/SaveStore.h"

namespace {

// A player a few weeks in: skins and themes bought, a week of day keys, houses being built.
void Progress(PlayData& data, HouseData& houseData) {
  data.Level(87);
  data.Coin(12345);
  for (int skin : {2, 3, 5, 8}) data.Cars()[static_cast<std::size_t>(skin)] = true;
  data.House()[3] = true;
  data.SkinProgress(0.6f);
  // Adds seven distinct keys, "12/1" to "12/7".
  for (int day = 1; day <= 7; ++day) data.DaysList().Add("12/" + std::to_string(day));
  data.tasks[0].progress = 3;
  // Each house gets different values: house 2, for instance, has level number 2 and time "7/9/2".
  for (std::size_t i = 0; i < houseData.hDatas.size(); ++i) {
    houseData.hDatas[i].houseLevelNum = static_cast<int>(i);
    houseData.hDatas[i].lastTime = "7/9/" + std::to_string(i);
  }
}

// Owns a fresh temporary folder for one benchmark run and deletes it with its contents at scope
// end.
class SaveFolderFixture {
 public:
  SaveFolderFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "unpark-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so pattern must be writable and holds the
    // real folder name afterwards. On failure it returns null and path stays empty.
    path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~SaveFolderFixture() {
    // The error code overload reports failure through its argument, which keeps a failed removal
    // from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

void BM_SaveData(benchmark::State& state) {
  SaveFolderFixture folder;
  // The log callback does nothing, so no message output is timed. The folder is declared before
  // the store and so outlives it.
  SaveStore store(folder.path, [](SaveStore::LogLevel, const std::string&) {});
  PlayData data;
  HouseData houseData;
  // Loading comes first, so Progress writes over whatever the load left in the two objects.
  store.LoadData(data, houseData);
  Progress(data, houseData);
  for (auto _ : state) {
    // Changes the data before each save, so consecutive saves never hold the same progress value.
    data.tasks[1].progress++;
    if (!store.SaveData(data, houseData)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WritePlayData(benchmark::State& state) {
  PlayData data;
  // Needed only because Progress fills both objects; it is not encoded here.
  HouseData houseData;
  Progress(data, houseData);
  SaveCodec codec;
  for (auto _ : state) benchmark::DoNotOptimize(codec.Encode(data));
}
BENCHMARK(BM_WritePlayData)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadPlayData(benchmark::State& state) {
  PlayData data;
  HouseData houseData;
  Progress(data, houseData);
  // Encoding happens once, outside the loop, so only decoding is timed, from the same bytes in
  // every iteration.
  auto bytes = SaveCodec().Encode(data);
  for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::DecodePlayData(bytes));
}
BENCHMARK(BM_ReadPlayData)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WriteHouseData(benchmark::State& state) {
  PlayData data;
  HouseData houseData;
  Progress(data, houseData);
  // Built before the loop so that constructing the codec is not timed.
  SaveCodec codec;
  for (auto _ : state) benchmark::DoNotOptimize(codec.Encode(houseData));
}
BENCHMARK(BM_WriteHouseData)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadHouseData(benchmark::State& state) {
  PlayData data;
  HouseData houseData;
  Progress(data, houseData);
  auto bytes = SaveCodec().Encode(houseData);
  for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::DecodeHouseData(bytes));
}
BENCHMARK(BM_ReadHouseData)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
