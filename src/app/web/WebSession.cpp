#include "app/web/WebSession.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bot/FlickDriver.h"
#include "game/bot/LotReader.h"
#include "game/bot/ScreenClicker.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"
#include "solver/FlickPlan.h"

namespace {

std::string PanelName(const BasePanel* panel) {
  if (!panel) return {};
  std::string name = panel->PanelName();
  if (name.size() >= 2 && name.compare(name.size() - 2, 2, ">>") == 0) name.resize(name.size() - 2);
  return name;
}

// Pictures of the screen on top that are shown while their file is still on its way (drawn as
// nothing); a screen waits for its pictures, so this stays 0.
int PicturesMissing(const BasePanel* panel) {
  if (!panel) return 0;
  int missing = 0;
  for (const engine::Image* image : panel->gameObject().GetComponentsInChildren<engine::Image>())
    if (image->sprite && image->sprite->Waiting()) ++missing;
  return missing;
}

nlohmann::json Point(engine::Vec2 point) {
  return nlohmann::json::array({point.x, point.y});
}

}  // namespace

WebSession::WebSession(engine::RuntimeOptions options,
                       std::unique_ptr<engine::WebPlatform> platform,
                       std::unique_ptr<AutoplayBot> bot)
    : platform_(*platform),
      bot_(std::move(bot)),
      runtime_(std::move(options), std::move(platform)) {
  if (bot_) {
    AutoplayBot* driver = bot_.get();
    runtime_.SetDriver([driver](engine::Scene& scene, long frame) { driver->Drive(scene, frame); });
  }
}

bool WebSession::Step() {
  const double start = emscripten_get_now();
  DeliverAnswers();
  const bool goesOn = runtime_.Step();
  CountWins();
  stepMs_ += emscripten_get_now() - start;
  ++steps_;
  return goesOn;
}

int WebSession::ExitCode() {
  if (!bot_) return runtime_.scene().application().exitCode;
  if (bot_->Finished()) return bot_->ExitCode();
  return 1;
}

void WebSession::Answer(std::string method, std::string argument) {
  answers_.emplace_back(std::move(method), std::move(argument));
}

void WebSession::DeliverAnswers() {
  while (!answers_.empty()) {
    auto [method, argument] = std::move(answers_.front());
    answers_.pop_front();
    engine::GameObject* receiver = runtime_.scene().FindObject("AndroidHelper");
    AndroidHelper* helper = receiver ? receiver->GetComponent<AndroidHelper>() : nullptr;
    if (!helper) {
      engine::Log::Warning("the host's answer " + method + " found no receiver in the scene");
      continue;
    }
    helper->Receive(method, argument);
  }
}

// A level passed (won, or skipped through its video) moves the saved level on by one.
void WebSession::CountWins() {
  const GameManager* game = GameManager::Instance;
  if (!game) return;
  const int level = game->data.Level();
  if (lastLevel_ > 0 && level == lastLevel_ + 1) ++wins_;
  lastLevel_ = level;
}

std::string WebSession::StateJson() {
  const GameManager* game = GameManager::Instance;
  UIManager* ui = UIManager::Instance;
  nlohmann::json state = {
      {"level", game ? game->data.Level() : 0},
      {"coins", game ? game->data.Coin() : 0},
      {"sound", game ? game->data.IsSound() : false},
      {"topPanel", PanelName(ui ? ui->TopPanel() : nullptr)},
      {"screenWaiting", ui ? ui->WaitingForPictures() : false},
      {"picturesMissing", PicturesMissing(ui ? ui->TopPanel() : nullptr)},
      {"frame", platform_.Frame()},
      {"wins", wins_},
      // What the game's own work costs per step, drawing and the decoding of resources that
      // came behind the first frame left out (the bot's included).
      {"logicMsPerStep",
       steps_ ? (stepMs_ - platform_.DrawingMs() - platform_.ArrivalsMs()) / steps_ : 0.0},
  };
  if (bot_) state["autoplay"] = {{"won", bot_->LevelsWon()}, {"finished", bot_->Finished()}};
  return state.dump();
}

std::string WebSession::NextFlickJson() {
  std::string why = "no level is loaded";
  if (!LoadScene::Instance) return nlohmann::json{{"error", why}}.dump();
  // Read afresh at every question: the cars may stand anywhere by now.
  std::unique_ptr<LotReader> reader = LotReader::ReadNow(*LoadScene::Instance, why);
  if (!reader) return nlohmann::json{{"error", why}}.dump();
  const LotReader::Reading reading = reader->Now();
  if (!reading.problem.empty()) return nlohmann::json{{"error", reading.problem}}.dump();
  solver::FlickPlan plan(reader->lot());
  const std::optional<solver::Flick> flick = plan.Next(reading.state);
  if (!flick) return nlohmann::json{{"error", "no flick leads out of the lot"}}.dump();
  const Car* car = reader->GameCar(flick->car);
  const int sign = flick->direction == solver::Direction::Positive ? 1 : -1;
  const std::optional<FlickGesture> gesture =
      car ? FlickDriver::Gesture(runtime_.scene(), *car, sign, why) : std::nullopt;
  if (!gesture) return nlohmann::json{{"error", why}}.dump();
  return nlohmann::json{{"car", flick->car},
                        {"press", Point(platform_.PagePoint(gesture->press))},
                        {"drag", Point(platform_.PagePoint(gesture->drag))}}
      .dump();
}

std::string WebSession::TapPointJson(const std::string& control) {
  BasePanel* top = UIManager::Instance ? UIManager::Instance->TopPanel() : nullptr;
  if (!top) return nlohmann::json{{"error", "no screen is open"}}.dump();
  engine::GameObject* found = top->gameObject().FindDeep(control);
  engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
  if (!button)
    return nlohmann::json{{"error", PanelName(top) + " has no button " + control}}.dump();
  const std::optional<engine::Vec2> point = ScreenClicker::TapPoint(runtime_.scene(), *button);
  if (!point) return nlohmann::json{{"error", control + " cannot be tapped now"}}.dump();
  return nlohmann::json{{"point", Point(platform_.PagePoint(*point))}}.dump();
}
