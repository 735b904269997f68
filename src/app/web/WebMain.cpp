// The browser's entry: the page passes its URL parameters as command-line options, the game
// runs one frame per animation frame, and window.unpark reaches the exported functions below.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StartLevel.h"
#include "app/StartOptions.h"
#include "app/web/WebHost.h"
#include "app/web/WebSession.h"
#include "game/bridge/AndroidControl.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveStore.h"
#include "storage/SaveFolder.h"

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

// clang-format off
EM_JS(void, unpark_page_failed, (const char* message), {
  if (Module.unparkFailed) Module.unparkFailed(UTF8ToString(message));
});
EM_JS(void, unpark_page_ended, (int code), {
  if (Module.unparkEnded) Module.unparkEnded(code);
});
// The browser's language, as "en-US"; the caller frees it.
EM_JS(char*, unpark_browser_language, (), {
  const language = String(navigator.language || "");
  const size = lengthBytesUTF8(language) + 1;
  const text = _malloc(size);
  stringToUTF8(language, text, size);
  return text;
});
// A software WebGL (no graphics card) would lose its frame rate to smoothed edges; the page
// finds out while the game's files download.
EM_JS(int, unpark_page_software_gl, (), { return Module.unparkSoftwareGl ? 1 : 0; });
// clang-format on

// Options only the page has: fixed 1/60 s steps.
struct PageOptions {
  bool fixedStep = false;
};

std::vector<std::string> TakePageOptions(std::vector<std::string> args, PageOptions& page) {
  std::vector<std::string> rest;
  for (std::string& arg : args) {
    if (arg == "--fixed-step")
      page.fixedStep = true;
    else
      rest.push_back(std::move(arg));
  }
  return rest;
}

std::string BrowserLanguage() {
  char* browser = unpark_browser_language();
  std::string language = unpark::LanguageOfLocale(browser);
  std::free(browser);
  return language;
}

void PrintLine(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

std::unique_ptr<WebSession> session;
long lastFrame = 0;  // 0: until the game ends

// The bot at fixed steps needs no wall clock: it plays as many steps as fit in most of an
// animation frame, and only the last of them is drawn.
bool fastForward = false;
constexpr double kStepBudgetMs = 10.0;

// One step of the game; false once it has ended or run its frames.
bool StepOnce(bool draw) {
  session->SetDrawing(draw);
  const bool goesOn = session->Step();
  return goesOn && !(lastFrame > 0 && session->Frame() >= lastFrame);
}

void Frame() {
  bool goesOn = true;
  if (fastForward)
    for (const double start = emscripten_get_now();
         goesOn && emscripten_get_now() - start < kStepBudgetMs;)
      goesOn = StepOnce(false);
  if (goesOn) goesOn = StepOnce(true);
  if (goesOn) return;
  emscripten_cancel_main_loop();
  session->PassOnSaves();
  unpark_page_ended(session->ExitCode());
}

// Which save file these bytes are, read as the game reads them at launch; for a refused file,
// the reader's account and whether it is a damaged save rather than some other file.
nlohmann::json CheckSave(std::span<const std::uint8_t> bytes) {
  auto play = SaveCodec::DecodePlayData(bytes);
  if (play) return {{"kind", SaveStore::kPlayDataFile}};
  auto house = SaveCodec::DecodeHouseData(bytes);
  if (house) return {{"kind", SaveStore::kHouseDataFile}};
  return {{"error", std::string("it is neither a progress file (") + SaveStore::kPlayDataFile +
                        ": " + play.error + ") nor a house file (" + SaveStore::kHouseDataFile +
                        ": " + house.error + ")"},
          {"damaged", SaveCodec::BeginsAsSave(bytes)}};
}

const char* Keep(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* unpark_state() {
  return Keep(session ? session->StateJson() : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* unpark_next_flick() {
  return Keep(session ? session->NextFlickJson() : R"({"error":"the game has not started"})");
}

EMSCRIPTEN_KEEPALIVE const char* unpark_tap_point(const char* control) {
  return Keep(session ? session->TapPointJson(control ? control : "")
                      : R"({"error":"the game has not started"})");
}

EMSCRIPTEN_KEEPALIVE void unpark_back() {
  if (session) session->PressBack();
}

EMSCRIPTEN_KEEPALIVE void unpark_answer(const char* method, const char* argument) {
  if (session) session->Answer(method ? method : "", argument ? argument : "");
}

EMSCRIPTEN_KEEPALIVE const char* unpark_check_save(const std::uint8_t* bytes, int size) {
  return Keep(CheckSave({bytes, static_cast<size_t>(size < 0 ? 0 : size)}).dump());
}

// Replaces both save files, as a save does, when each holds what its name says; else
// changes nothing and says what was wrong.
EMSCRIPTEN_KEEPALIVE const char* unpark_import_saves(const std::uint8_t* play, int playSize,
                                                     const std::uint8_t* house, int houseSize) {
  const std::span<const std::uint8_t> playBytes(play, static_cast<size_t>(playSize));
  const std::span<const std::uint8_t> houseBytes(house, static_cast<size_t>(houseSize));
  if (auto decoded = SaveCodec::DecodePlayData(playBytes); !decoded)
    return Keep(std::string(SaveStore::kPlayDataFile) + " cannot be read: " + decoded.error);
  if (auto decoded = SaveCodec::DecodeHouseData(houseBytes); !decoded)
    return Keep(std::string(SaveStore::kHouseDataFile) + " cannot be read: " + decoded.error);
  const SaveFolder folder(kData);
  return Keep(
      folder.Replace({{SaveStore::kPlayDataFile, {playBytes.begin(), playBytes.end()}},
                      {SaveStore::kHouseDataFile, {houseBytes.begin(), houseBytes.end()}}}));
}

}  // extern "C"

int main(int argc, char** argv) {
  PageOptions page;
  // The options come from the page's address: one the game does not take is left out, so a
  // link a player was sent always starts the game.
  std::vector<std::string> refused;
  const std::vector<std::string> args =
      unpark::WithoutRefusedOptions(TakePageOptions({argv + 1, argv + argc}, page), refused);
  for (const std::string& reason : refused)
    std::fprintf(stderr, "%s; the page option is ignored\n", reason.c_str());
  const unpark::ParseResult parsed = unpark::ParseCommandLine(args);
  if (!parsed.options) {
    unpark_page_failed(parsed.error.c_str());
    return 2;
  }
  const unpark::CommandLine& cl = *parsed.options;
  const engine::RuntimeOptions options =
      unpark::RuntimeOptionsFor(cl, {kAssets, kData, BrowserLanguage()});

  // The page passes --level only for test runs, and then keeps the data folder in memory.
  if (cl.startLevel > 0) {
    const std::string problem = unpark::WriteStartLevel(options.dataDir, cl.startLevel);
    if (!problem.empty()) {
      unpark_page_failed(problem.c_str());
      return 2;
    }
  }

  engine::WebOptions web;
  web.fixedStep = page.fixedStep;
  web.antialias = !unpark_page_software_gl();
  std::string error;
  std::unique_ptr<engine::WebPlatform> platform = engine::WebPlatform::Create(web, error);
  if (!platform) {
    unpark_page_failed(error.c_str());
    return 1;
  }
  // Without a page host the bridge behaves as with none at all: videos complete at once.
  if (WebHost::PageHasHost()) AndroidControl::Instance()->SetHost(std::make_shared<WebHost>());

  std::unique_ptr<AutoplayBot> bot;
  if (cl.autoplay > 0) bot = std::make_unique<AutoplayBot>(cl.autoplay, PrintLine);

  session = std::make_unique<WebSession>(options, std::move(platform), std::move(bot));
  if (!session->Boot()) {
    unpark_page_failed("the game's resources could not be loaded (see the console)");
    return 1;
  }
  lastFrame = cl.frames;
  fastForward = page.fixedStep && cl.autoplay > 0;
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
