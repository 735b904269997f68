/*
 * Proves the levels of one folder and prints the results as a Markdown table, with a bar chart on
 * request. The proofs are made once, and the table, the complaints and the chart all read that
 * same list. Only the table goes to standard output; problems go to standard error, so the table
 * can be redirected cleanly.
 */
#include "levels/CurveCommand.h"

#include <iostream>

#include "levels/Arguments.h"
#include "levels/CheckCommand.h"
#include "levels/CurvePlot.h"
#include "levels/LevelFolder.h"

namespace levels {

namespace {

void PrintTable(const std::vector<LevelProof>& proofs) {
  std::cout << "| level | fewest flicks | cars | lot | pedestrian |\n";
  std::cout << "|---:|---:|---:|:---:|:---:|\n";
  for (const LevelProof& proof : proofs) {
    // The order of the tests matters: an invalid image is named as such before its solvability is
    // looked at, and a flick count is printed only for a solved level.
    std::cout << "| " << proof.number << " | "
              << (!proof.valid     ? "INVALID"
                  : proof.solvable ? std::to_string(proof.flicks)
                  : proof.unproved ? "UNPROVED"
                                   : "UNSOLVABLE")
              << " | " << proof.cars << " | " << proof.width << " x " << proof.height << " | "
              << (proof.pedestrian ? "yes" : "") << " |\n";
  }
}

}  // namespace

int CurveCommand::Run(const std::vector<std::string>& words) {
  const Arguments arguments(words, {"--png"}, {});
  if (!arguments.Problem().empty() || arguments.Positional().size() > 1) {
    std::cerr << "unpark-levels curve: "
              << (arguments.Problem().empty() ? "at most one folder" : arguments.Problem())
              << "\nusage: unpark-levels curve [DIR] [--png FILE]\n";
    return 2;
  }
  const std::string directory =
      arguments.Positional().empty() ? CheckCommand::DefaultFolder() : arguments.Positional()[0];
  auto folder = LevelFolder::Open(directory);
  if (!folder) {
    std::cerr << "unpark-levels curve: " << folder.error() << "\n";
    return 1;
  }
  const std::vector<LevelProof> proofs = CheckCommand::ProveAll(folder->Levels());
  PrintTable(proofs);
  // A curve over images that cannot be played is no curve of the game: say which, and fail.
  bool allPlayable = true;
  // This pass visits each proof rather than stopping at the first bad one, so a single run names
  // them all.
  for (const LevelProof& proof : proofs) {
    if (proof.valid && proof.solvable) continue;
    std::cerr << "unpark-levels curve: " << proof.Line() << "\n";
    allPlayable = false;
  }
  // The chart is drawn even when some levels failed; the exit status still reports them
  // afterwards.
  if (const auto png = arguments.Value("--png")) {
    if (std::string problem = CurvePlot::Draw(proofs).SavePng(*png); !problem.empty()) {
      std::cerr << "unpark-levels curve: " << problem << "\n";
      return 1;
    }
  }
  return allPlayable ? 0 : 1;
}

}  // namespace levels
