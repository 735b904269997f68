/*
 * Makes a range of campaign levels and writes them to a folder as images. It works in two passes:
 * DrawAll makes the levels side by side through Workers, then Run goes through them in number
 * order, replaces near copies and writes each one. Low numbers come from hand-drawn teaching
 * pictures, the rest from a seeded generator. The set of likeness keys belongs to the second pass
 * alone, so it needs no lock and the order of comparison does not depend on which worker finishes
 * first.
 */
#include "levels/CampaignCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "levels/Arguments.h"
#include "levels/CampaignPlan.h"
#include "levels/LevelFolder.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelLikeness.h"
#include "levels/TeachingLevels.h"
#include "levels/Workers.h"
#include "solver/LotDecoder.h"
#include "solver/LotText.h"
#include "solver/Solver.h"

namespace levels {

namespace {

// Upper bound on k in Generated: a first draw may try offsets 0 to 39, a redraw 1 to 39.
constexpr int kSeedsPerLevel = 40;

// Whether the level plays like one drawn before it (see LevelLikeness).
bool IsNearCopy(const GeneratedLevel& level, const std::set<std::string>& seen) {
  // A level has several keys, and sharing a single one with an earlier level is enough to reject
  // it.
  for (const std::string& key : LevelLikeness::Keys(level.lot, level.solution))
    if (seen.count(key)) return true;
  return false;
}

std::string Describe(int number, const GeneratedLevel& level) {
  char line[160];
  std::snprintf(line, sizeof line, "%d: %d flicks, %d cars, %d x %d, %zu states%s", number,
                level.solution.FlickCount(), level.lot.CarCount(), level.lot.Width(),
                level.lot.Height(), level.solution.statesExplored,
                level.lot.WalkPath().empty() ? "" : ", pedestrian");
  return line;
}

}  // namespace

// Returns 2 for bad arguments and 1 when the folder, a level or a write fails. Files written
// before a failure stay in the folder.
int CampaignCommand::Run(const std::vector<std::string>& words) {
  const Arguments arguments(words, {"--out", "--from", "--to"}, {"--overwrite"});
  std::string error = arguments.Problem();
  const auto from = arguments.Integer("--from", 1, CampaignPlan::kLevels, error);
  const auto to = arguments.Integer("--to", 1, CampaignPlan::kLevels, error);
  const auto out = arguments.Value("--out");
  if (error.empty() && !out) error = "--out DIR is required";
  // A missing bound takes its end of the campaign, so --from 50 alone runs from 50 to kLevels. The
  // error is tested first because a bad value also comes back as nothing and would pass for a
  // missing one.
  if (error.empty() && from.value_or(1) > to.value_or(CampaignPlan::kLevels)) {
    error = "--from comes after --to";
  }
  if (error.empty() && !arguments.Positional().empty())
    error = "unexpected " + arguments.Positional()[0];
  if (!error.empty()) {
    std::cerr << "unpark-levels campaign: " << error
              << "\nusage: unpark-levels campaign --out DIR [--overwrite] [--from N] [--to N]\n";
    return 2;
  }
  // Opened before any drawing, so an unusable folder is reported before the slow work starts.
  if (auto folder = LevelFolder::Open(*out); !folder) {
    std::cerr << "unpark-levels campaign: " << folder.error() << "\n";
    return 1;
  }
  const int first = static_cast<int>(from.value_or(1));
  const int last = static_cast<int>(to.value_or(CampaignPlan::kLevels));
  std::vector<std::optional<GeneratedLevel>> levels = DrawAll(first, last);
  std::set<std::string> seen;
  for (int number = first; number <= last; ++number) {
    std::optional<GeneratedLevel>& level = levels[number - first];
    // Levels are drawn side by side, so a repeat of an earlier one can only be found now.
    if (level && IsNearCopy(*level, seen)) level = Generated(number, seen, 1);
    if (!level) {
      std::cerr << "unpark-levels campaign: level " << number << " could not be made\n";
      return 1;
    }
    // Added only after the level passed its own check, or it would match itself. After a redraw
    // these are the keys of the replacement.
    for (std::string& key : LevelLikeness::Keys(level->lot, level->solution))
      seen.insert(std::move(key));
    if (std::string problem =
            LevelFolder::Write(level->image, *out, number, arguments.Has("--overwrite"));
        !problem.empty()) {
      std::cerr << "unpark-levels campaign: " << problem << "\n";
      return 1;
    }
    std::cout << Describe(number, *level) << std::endl;
  }
  return 0;
}

// The picture is decoded and solved like any lot, and the solution must have exactly the planned
// number of flicks; a shorter one is refused too.
std::optional<GeneratedLevel> CampaignCommand::Teaching(int number) {
  auto image = solver::LotText::ToImage(TeachingLevels::Drawing(number));
  if (!image) {
    std::cerr << "teaching level " << number << ": " << image.error() << "\n";
    return std::nullopt;
  }
  auto lot = solver::LotDecoder::Decode(image.value());
  if (!lot) {
    std::cerr << "teaching level " << number << ": " << lot.error() << "\n";
    return std::nullopt;
  }
  solver::Solution solution = solver::Solver(lot.value()).Solve();
  if (!solution.Solved() || solution.FlickCount() != CampaignPlan::TargetFlicks(number)) {
    // A drawing edited by hand says what is wrong with it.
    std::cerr << "teaching level " << number << ": "
              << (solution.Solved()
                      ? std::to_string(solution.FlickCount()) + " flicks, " +
                            std::to_string(CampaignPlan::TargetFlicks(number)) + " planned"
                      : std::string("no way out"))
              << "\n";
    return std::nullopt;
  }
  return GeneratedLevel{std::move(image).value(), std::move(lot).value(), std::move(solution)};
}

// Expects first <= last, which Run has checked. Slot i holds level first + i: for 5 to 8 there are
// four slots and slot 0 is level 5.
std::vector<std::optional<GeneratedLevel>> CampaignCommand::DrawAll(int first, int last) {
  std::vector<std::optional<GeneratedLevel>> levels(last - first + 1);
  Workers::Run(levels.size(), [&](size_t i) {
    const int number = first + static_cast<int>(i);
    const auto started = std::chrono::steady_clock::now();
    // Each task writes only its own slot of a vector that is already full size, so no lock is
    // needed. The empty set means likeness is not judged here.
    levels[i] = number <= TeachingLevels::Count() ? Teaching(number) : Generated(number, {}, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[80];
    std::snprintf(line, sizeof line, "level %d %s in %.1f s\n", number,
                  levels[i] ? "drawn" : "FAILED", seconds);
    // The line is formatted whole and sent in one insertion, since several workers report at once.
    std::cerr << line;
  });
  return levels;
}

// Tries seed offsets from firstSeed on and returns the first level that is no near copy of `seen`.
// A redraw starts at 1 because offset 0 was tried in the first pass; if that pass settled on a
// later offset, the likeness check turns it down again.
std::optional<GeneratedLevel> CampaignCommand::Generated(int number,
                                                         const std::set<std::string>& seen,
                                                         int firstSeed) {
  const LevelRecipe recipe = CampaignPlan::Recipe(number);
  for (int k = firstSeed; k < kSeedsPerLevel; ++k) {
    LevelGenerator generator(CampaignPlan::Seed(number) + k);
    std::optional<GeneratedLevel> level = generator.Generate(recipe);
    if (level && !IsNearCopy(*level, seen)) return level;
  }
  return std::nullopt;
}

}  // namespace levels
