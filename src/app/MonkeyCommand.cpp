#include "app/MonkeyCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

#include "app/MonkeyRun.h"
#include "engine/base/Log.h"

namespace unpark {
namespace {

// The screens where the game pays or charges; a run set must come to each of them.
constexpr const char* kScreensToReach[] = {"WinPage",  "LosePage", "TreasurePage", "SkinPage",
                                           "ShopPage", "SignPage", "HousePage"};

std::filesystem::path RunFolder(const std::string& base, uint64_t seed) {
  namespace fs = std::filesystem;
  const fs::path root = base.empty() ? fs::temp_directory_path() : fs::path(base);
  return root / ("unpark-monkey-" + std::to_string(seed));
}

std::string Figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A run set that never won, or never came to a screen that pays, checked nothing there.
int CoverageVerdict(const std::map<std::string, int>& entered,
                    const std::map<std::string, int>& paid,
                    const std::function<void(const std::string&)>& print) {
  std::string missing;
  auto need = [&missing](const std::map<std::string, int>& seen, const std::string& what) {
    const auto found = seen.find(what);
    if (found == seen.end() || found->second == 0) missing += (missing.empty() ? "" : ", ") + what;
  };
  need(paid, "level won");
  for (const char* screen : kScreensToReach) need(entered, screen);
  if (missing.empty()) return 0;
  print("monkey: FAILED: the runs never reached " + missing +
        ", so no invariant was checked there; play more runs or other seeds");
  return 1;
}

}  // namespace

int RunMonkey(const MonkeyOptions& options, const std::function<void(const std::string&)>& print) {
  engine::Log::SetEchoToStderr(false);
  const auto started = std::chrono::steady_clock::now();
  long actions = 0, checks = 0, frames = 0;
  double longest = 0.0, played = 0.0;
  std::map<std::string, int> entered, paid;
  long amounts = 0;
  for (int r = 0; r < options.runs; ++r) {
    const uint64_t seed = options.runtime.seed + static_cast<uint64_t>(r);
    const std::filesystem::path folder = RunFolder(options.dataDir, seed);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    MonkeyRun run(seed, folder, options.runtime);
    const bool kept = run.Play();
    actions += run.Actions();
    checks += run.Checks();
    frames += run.Frames();
    played += run.GameSeconds();
    longest = std::max(longest, run.GameSeconds());
    for (const auto& [screen, times] : run.Entered()) entered[screen] += times;
    for (const auto& [path, times] : run.Ledger().Paid()) paid[path] += times;
    amounts += run.Ledger().AmountsChecked();
    if (!kept) {
      print("monkey: run " + std::to_string(r) + " of seed " +
            std::to_string(options.runtime.seed) + ": BROKEN " + run.Report() +
            "replay it alone: unpark --monkey 1 --seed " + std::to_string(seed) +
            "\nits save files are kept in " + folder.string());
      return 1;
    }
    print("monkey: run " + std::to_string(r) + " (seed " + std::to_string(seed) +
          "): " + Figure("%.1f s", run.GameSeconds()) + ", " + std::to_string(run.Actions()) +
          " actions, every invariant kept");
    std::filesystem::remove_all(folder, ec);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  print("monkey: " + std::to_string(options.runs) + " runs, " + std::to_string(actions) +
        " actions, " + std::to_string(frames) + " frames (" + Figure("%.0f", played) +
        " s of game time), " + std::to_string(checks) + " invariant checks, no broken invariant; " +
        Figure("%.2f runs/s", wall > 0.0 ? options.runs / wall : 0.0) + ", longest run " +
        Figure("%.1f s", longest) + " of game time, " + Figure("%.1f s", wall) + " in all");
  std::string screens;
  for (const auto& [screen, times] : entered)
    screens += (screens.empty() ? "" : ", ") + screen + " " + std::to_string(times);
  print("monkey: screens entered: " + screens);
  std::string paths;
  for (const std::string& path : MonkeyLedger::Paths())
    paths += (paths.empty() ? "" : ", ") + path + " " + std::to_string(paid[path]);
  print("monkey: " + std::to_string(amounts) +
        " announced amounts checked; paying paths reached: " + paths);
  return options.requireCoverage ? CoverageVerdict(entered, paid, print) : 0;
}

}  // namespace unpark
