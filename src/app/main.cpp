// The game's entry: reads the command line, picks a platform and runs the scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/MonkeyCommand.h"
#include "app/StartLevel.h"
#include "app/StartOptions.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "game/bot/AutoplayBot.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "storage/FolderLock.h"

namespace {

std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(argv0) : self.string();
}

bool EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    std::fprintf(stderr, "unpark: cannot create the data folder '%s': %s\n", path.c_str(),
                 ec.message().c_str());
    return false;
  }
  return true;
}

// A window unless asked to run without one. UNPARK_RENDER_STATS=1 makes a windowed run print
// what its frames cost when it ends.
std::unique_ptr<engine::Platform> MakePlatform(const unpark::CommandLine& cl, std::string& error) {
  if (cl.headless)
    return std::make_unique<engine::HeadlessPlatform>(
        engine::Vec2(static_cast<float>(cl.width), static_cast<float>(cl.height)));
  engine::SdlOptions window;
  window.width = cl.width;
  window.height = cl.height;
  window.fitToDisplay = !cl.sizeGiven;
  window.fps = cl.fps;
  window.screenshot = cl.screenshot;
  window.screenshotFrame = cl.frames > 0 ? cl.frames : 1;
  const char* stats = std::getenv("UNPARK_RENDER_STATS");
  window.reportStats = stats && std::string(stats) == "1";
  return engine::SdlPlatform::Create(window, error);
}

// The whole log of the last run (and of the one before) stays beside the saves, since the
// terminal shows only warnings and errors.
void OpenLogFile(const std::string& dataDir) {
  engine::Log::OpenFile((std::filesystem::path(dataDir) / "unpark.log").string());
}

void PrintLine(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// A bot run succeeds only when the bot won every level; a run that ended before it was done
// (the window closed, --frames ran out) is a failure too.
int AutoplayResult(const AutoplayBot& bot) {
  if (bot.Finished()) return bot.ExitCode();
  std::fprintf(stderr, "unpark: autoplay stopped after %d of %d levels\n", bot.LevelsWon(),
               bot.LevelsToPlay());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const unpark::ParseResult parsed = unpark::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const unpark::CommandLine& cl = *parsed.options;
  if (cl.help) {
    std::fputs(unpark::UsageText().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::fputs(unpark::VersionText().c_str(), stdout);
    return 0;
  }
  if (cl.verbose) engine::Log::SetStderrLevel(engine::LogLevel::Info);

  const unpark::StartDefaults defaults{unpark::DefaultAssetsDir(ExecutablePath(argv[0])),
                                       unpark::DefaultDataDir(), unpark::ChooseLanguage("")};
  const engine::RuntimeOptions options = unpark::RuntimeOptionsFor(cl, defaults);
  if (cl.monkey > 0) {
    unpark::MonkeyOptions monkey;
    monkey.runs = cl.monkey;
    monkey.runtime = options;
    monkey.dataDir = cl.dataDir;
    monkey.requireCoverage = cl.monkeyCoverage;
    return unpark::RunMonkey(monkey, PrintLine);
  }
  if (!EnsureFolder(options.dataDir)) return 1;
  // One game per data folder: a second one would overwrite the first one's progress. The
  // lock is held to the end of the run; the save store shares it.
  const FolderLock::Attempt folderLock = FolderLock::Acquire(options.dataDir);
  if (folderLock.outcome == FolderLock::Outcome::InUse) {
    std::fprintf(stderr, "unpark: %s; close the other game first\n", folderLock.problem.c_str());
    return 3;
  }
  OpenLogFile(options.dataDir);
  if (cl.startLevel > 0) {
    const std::string problem = unpark::WriteStartLevel(options.dataDir, cl.startLevel);
    if (!problem.empty()) {
      std::fprintf(stderr, "unpark: %s\n", problem.c_str());
      return 2;
    }
  }

  std::string platformError;
  std::unique_ptr<engine::Platform> platform = MakePlatform(cl, platformError);
  if (!platform) {
    std::fprintf(stderr, "unpark: %s\n", platformError.c_str());
    return 1;
  }

  engine::Runtime runtime(options, std::move(platform));
  std::unique_ptr<AutoplayBot> bot;
  if (cl.autoplay > 0) {
    bot = std::make_unique<AutoplayBot>(cl.autoplay, PrintLine);
    runtime.SetDriver([&bot = *bot](engine::Scene& scene, long frame) { bot.Drive(scene, frame); });
  }
  if (!runtime.Boot()) return 1;
  const int exitCode = runtime.Run(cl.frames);
  return bot ? AutoplayResult(*bot) : exitCode;
}
