/*
 * Turns the options into a Request, draws that many levels on the workers and writes them in
 * numeric order from `first` on. The options, the folder and files in the way are tested before
 * the drawing, so these mistakes cost no drawing time. A level that cannot be found is reported
 * and skipped, while a failed write ends the run; both give status 1, and wrong options give 2.
 */
#include "levels/GenerateCommand.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "levels/Arguments.h"
#include "levels/CampaignPlan.h"
#include "levels/GeneratedLevel.h"
#include "levels/LevelFolder.h"
#include "levels/LevelGenerator.h"
#include "levels/Workers.h"

namespace levels {

namespace {

constexpr const char* kUsage =
    "usage: unpark-levels generate --seed S --count K --out DIR [--difficulty FLICKS]\n"
    "           [--repositions N] [--pedestrian CELLS] [--first N] [--overwrite]\n";
// Fewer than the 7919 between the seeds of two levels in Draw, so levels of one request never try
// the same seed.
constexpr int kSeedsPerLevel = 40;

struct Request {
  uint64_t seed = 0;
  int count = 0;
  std::string out;
  int flicks = 10;
  // Left empty, this and walkCells keep the recipe's own choice, while 0 is a real value that
  // replaces it.
  std::optional<int> repositions;
  std::optional<int> walkCells;
  int first = 1;
  bool overwrite = false;
};

std::optional<Request> Parse(const std::vector<std::string>& words, std::string& error) {
  const Arguments arguments(
      words,
      {"--seed", "--count", "--out", "--difficulty", "--repositions", "--pedestrian", "--first"},
      {"--overwrite"});
  error = arguments.Problem();
  Request request;
  // The low end of 0 keeps the later cast to uint64_t from changing the value.
  const auto seed = arguments.Integer("--seed", 0, INT64_MAX, error);
  const auto count = arguments.Integer("--count", 1, 1000, error);
  // The largest lots hold not many more cars than the hardest level.
  const auto flicks = arguments.Integer("--difficulty", 1, 28, error);
  const auto repositions = arguments.Integer("--repositions", 0, 2, error);
  const auto walk = arguments.Integer("--pedestrian", 0, 8, error);
  const auto first = arguments.Integer("--first", 1, 100000, error);
  if (error.empty() && (!seed || !count || !arguments.Value("--out"))) {
    error = "--seed, --count and --out are required";
  }
  if (error.empty() && !arguments.Positional().empty()) {
    error = "unexpected " + arguments.Positional()[0];
  }
  // An option that was not given is an empty optional, which never equals 1.
  if (error.empty() && walk == 1) error = "--pedestrian wants 0 (none) or at least 2 cells";
  // Past this line seed, count and --out are known to be present and can be dereferenced.
  if (!error.empty()) return std::nullopt;
  request.seed = static_cast<uint64_t>(*seed);
  request.count = static_cast<int>(*count);
  request.out = *arguments.Value("--out");
  request.flicks = static_cast<int>(flicks.value_or(10));
  if (repositions) request.repositions = static_cast<int>(*repositions);
  if (walk) request.walkCells = static_cast<int>(*walk);
  request.first = static_cast<int>(first.value_or(1));
  request.overwrite = arguments.Has("--overwrite");
  return request;
}

// `index` picks both the look and the seeds, so the second level of a request has the same recipe
// and seeds whatever the count is.
std::optional<GeneratedLevel> Draw(const Request& request, int index) {
  LevelRecipe recipe = CampaignPlan::RecipeFor(request.flicks, index);
  // The caller's numbers go in last and replace the recipe's, even where RecipeFor lowered them
  // for a small level.
  if (request.repositions) recipe.minRepositions = *request.repositions;
  if (request.walkCells) recipe.walkCells = *request.walkCells;
  // Unsigned arithmetic wraps, so a large seed does no harm. Index 2 tries the seeds 15838 to
  // 15877 past those of index 0's first try.
  const uint64_t base = request.seed * 0x9e3779b97f4a7c15ULL + static_cast<uint64_t>(index) * 7919;
  for (int k = 0; k < kSeedsPerLevel; ++k) {
    if (auto level = LevelGenerator(base + k).Generate(recipe)) return level;
  }
  return std::nullopt;
}

}  // namespace

int GenerateCommand::Run(const std::vector<std::string>& words) {
  std::string error;
  const std::optional<Request> request = Parse(words, error);
  if (!request) {
    std::cerr << "unpark-levels generate: " << error << "\n" << kUsage;
    return 2;
  }
  if (auto folder = LevelFolder::Open(request->out); !folder) {
    std::cerr << "unpark-levels generate: " << folder.error() << "\n";
    return 1;
  }
  // The whole range is looked at first, so one file in the way stops the run before a level is
  // drawn or written. With --overwrite the loop does not run at all.
  for (int i = 0; i < request->count && !request->overwrite; ++i) {
    const std::string path = LevelFolder::PathOf(request->out, request->first + i);
    if (std::filesystem::exists(path)) {
      std::cerr << "unpark-levels generate: " << path
                << ": already exists (pass --overwrite to replace it)\n";
      return 1;
    }
  }
  std::vector<std::optional<GeneratedLevel>> levels(request->count);
  // Each worker writes only its own slot, so no lock is needed and the writing below can go in
  // order.
  Workers::Run(levels.size(), [&](size_t i) { levels[i] = Draw(*request, static_cast<int>(i)); });
  int status = 0;
  for (int i = 0; i < request->count; ++i) {
    const int number = request->first + i;
    if (!levels[i]) {
      std::cerr << "unpark-levels generate: no level of " << request->flicks << " flicks found for "
                << number << ".png; try another seed or difficulty\n";
      status = 1;
      continue;
    }
    if (std::string problem =
            LevelFolder::Write(levels[i]->image, request->out, number, request->overwrite);
        !problem.empty()) {
      std::cerr << "unpark-levels generate: " << problem << "\n";
      return 1;
    }
    std::cout << LevelFolder::PathOf(request->out, number) << ": "
              << levels[i]->solution.FlickCount() << " flicks, " << levels[i]->lot.CarCount()
              << " cars, " << levels[i]->lot.Width() << " x " << levels[i]->lot.Height() << "\n";
  }
  return status;
}

}  // namespace levels
