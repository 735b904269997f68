/*
 * Proves the images of a folder on the workers, then reports on one thread: level lines with the
 * missing numbers merged in, near copies, and last a timing summary. Wrong usage exits with 2; an
 * unusable folder, a missing or unsolvable level or a near copy exits with 1. CurveCommand also
 * calls DefaultFolder and ProveAll, so a change to either reaches it too.
 */
#include "levels/CheckCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "levels/Arguments.h"
#include "levels/LevelFolder.h"
#include "levels/LevelProof.h"
#include "levels/Workers.h"

namespace levels {

namespace {

// Needs at least one proof, since it dereferences what max_element returns; Run leaves earlier
// when the folder has no levels. Of equal levels the first is named.
void PrintSummary(const std::vector<LevelProof>& proofs, double seconds) {
  const auto mostStates = std::max_element(
      proofs.begin(), proofs.end(),
      [](const LevelProof& a, const LevelProof& b) { return a.states < b.states; });
  const auto slowest = std::max_element(
      proofs.begin(), proofs.end(),
      [](const LevelProof& a, const LevelProof& b) { return a.seconds < b.seconds; });
  char line[200];
  std::snprintf(line, sizeof line,
                "checked %zu levels in %.2f s; most states: level %d (%zu); slowest: level %d "
                "(%.3f s)",
                proofs.size(), seconds, mostStates->number, mostStates->states, slowest->number,
                slowest->seconds);
  std::cerr << line << "\n";
}

// Lines for the levels that play like an earlier one: the same layout up to mirror and rotation,
// or the same shape of solution.
std::vector<std::string> NearCopies(const std::vector<LevelProof>& proofs) {
  // Each map keeps the first level seen with a layout or shape. emplace leaves an existing entry
  // alone, so if 3, 8 and 12 share a layout, both 8 and 12 are reported as copies of 3.
  std::map<std::string, int> layouts;
  std::map<std::string, int> shapes;
  std::vector<std::string> lines;
  for (const LevelProof& proof : proofs) {
    if (!proof.solvable) continue;
    // Both are entered before either is tested, so a level with a copied layout still records its
    // shape. The layout is tested first, and a level gets one line at most.
    const auto [layout, newLayout] = layouts.emplace(proof.layout, proof.number);
    const auto [shape, newShape] = shapes.emplace(proof.solutionShape, proof.number);
    const std::string head = std::to_string(proof.number) + ": NEAR-COPY of level ";
    if (!newLayout)
      lines.push_back(head + std::to_string(layout->second) +
                      ": the same lot, mirrored or rotated");
    else if (!newShape)
      lines.push_back(head + std::to_string(shape->second) + ": the same solution (" +
                      proof.solutionShape + ")");
  }
  return lines;
}

}  // namespace

// Levels are independent, so they are proved side by side.
std::vector<LevelProof> CheckCommand::ProveAll(const std::vector<LevelFile>& files) {
  // Sized beforehand so that each worker fills its own slot without a lock and the proofs keep the
  // order of the files.
  std::vector<LevelProof> proofs(files.size());
  Workers::Run(files.size(), [&](size_t i) { proofs[i] = LevelProof::Of(files[i]); });
  return proofs;
}

std::string CheckCommand::DefaultFolder() {
  // An installed tool checks the levels installed with it, as the installed game plays them.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // A tool at /opt/bin/unpark-levels looks in /opt/share/unpark/Level. If the link could not be
  // read, the path built here means nothing, and the error test below falls through to the source
  // assets.
  const std::filesystem::path installed =
      (self.parent_path() / ".." / "share" / "unpark" / "Level").lexically_normal();
  if (!error && std::filesystem::is_directory(installed, error)) return installed.string();
  return std::string(UNPARK_SOURCE_ASSETS) + "/Level";
}

int CheckCommand::Run(const std::vector<std::string>& words) {
  const Arguments arguments(words, {}, {});
  if (!arguments.Problem().empty() || arguments.Positional().size() > 1) {
    std::cerr << "unpark-levels check: "
              << (arguments.Problem().empty() ? "at most one folder" : arguments.Problem())
              << "\nusage: unpark-levels check [DIR]\n";
    return 2;
  }
  const std::string directory =
      arguments.Positional().empty() ? DefaultFolder() : arguments.Positional()[0];
  auto folder = LevelFolder::Open(directory);
  if (!folder) {
    std::cerr << "unpark-levels check: " << folder.error() << "\n";
    return 1;
  }
  for (const std::string& stranger : folder->Strangers()) {
    std::cerr << "unpark-levels check: ignoring " << stranger << ": not named N.png\n";
  }
  if (folder->Levels().empty()) {
    std::cerr << "unpark-levels check: " << directory << ": no level images (1.png, 2.png, ...)\n";
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  const std::vector<LevelProof> proofs = ProveAll(folder->Levels());
  bool allSolvable = true;
  std::vector<int> gaps = folder->Gaps();
  size_t gap = 0;
  for (const LevelProof& proof : proofs) {
    // Gaps and proofs are merged by number, which needs both in ascending order: with levels 1, 2
    // and 5, the gaps 3 and 4 are printed just before 5.
    for (; gap < gaps.size() && gaps[gap] < proof.number; ++gap) {
      std::cout << gaps[gap] << ": UNSOLVABLE: " << LevelFolder::PathOf(directory, gaps[gap])
                << " is missing\n";
      allSolvable = false;
    }
    std::cout << proof.Line() << "\n";
    allSolvable &= proof.solvable;
  }
  const std::vector<std::string> copies = NearCopies(proofs);
  for (const std::string& line : copies) std::cout << line << "\n";
  // Flushed so that the level lines come out before the summary, which goes to standard error.
  std::cout.flush();
  PrintSummary(proofs,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  return allSolvable && copies.empty() ? 0 : 1;
}

}  // namespace levels
