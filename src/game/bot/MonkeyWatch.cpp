#include "game/bot/MonkeyWatch.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/bridge/ScriptedHost.h"
#include "game/core/GameManager.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveStore.h"
#include "game/screens/ChestItem.h"
#include "game/screens/TreasurePage.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the groups from the canvas down to the panel add up to.
engine::GroupState GroupsOf(const engine::GameObject& object) {
  std::vector<const engine::CanvasGroup*> groups;
  for (const engine::GameObject* o = &object; o; o = o->Parent())
    if (const auto* group = o->GetComponent<engine::CanvasGroup>()) groups.push_back(group);
  engine::GroupState state;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
  return state;
}

// The middle of the panel shows on the screen (a panel slid away shows nothing).
bool OnScreen(engine::Scene& scene, const BasePanel& panel) {
  auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return true;
  const auto corners = rect->ScreenCorners();
  const engine::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  const engine::Vec2 screen = scene.ScreenSize();
  return middle.x >= 0.0f && middle.y >= 0.0f && middle.x <= screen.x && middle.y <= screen.y;
}

std::string StackText() {
  std::string text;
  if (!UIManager::Instance) return text;
  for (const auto& panel : UIManager::Instance->mPanelStack)
    if (panel) text += (text.empty() ? "" : " ") + std::string(panel->TypeName());
  return text;
}

// A flag that was set and is clear now.
bool Lost(const std::vector<bool>& before, const std::vector<bool>& now) {
  for (size_t i = 0; i < before.size() && i < now.size(); ++i)
    if (before[i] && !now[i]) return true;
  return now.size() < before.size();
}

bool Lowered(const std::vector<int>& before, const std::vector<int>& now) {
  for (size_t i = 0; i < before.size() && i < now.size(); ++i)
    if (now[i] < before[i]) return true;
  return now.size() < before.size();
}

int Gained(const std::vector<bool>& before, const std::vector<bool>& now) {
  int gained = 0;
  for (size_t i = 0; i < before.size() && i < now.size(); ++i)
    if (!before[i] && now[i]) ++gained;
  return gained;
}

}  // namespace

MonkeyWatch::Progress MonkeyWatch::Progress::Of(const PlayData& data, const HouseData& houses) {
  Progress p;
  p.level = data.Level();
  p.coin = data.Coin();
  p.cars = data.Cars();
  p.themes = data.House();
  p.days = data.Days();
  p.daysListed = data.DaysList().Count();
  for (const Task& task : data.tasks) {
    p.taskProgress.push_back(task.progress);
    p.taskTargets.push_back(task.target);
    p.tasksCollected.push_back(task.isGet);
  }
  for (const HData& house : houses.hDatas) {
    p.stages.push_back(house.houseLevelNum);
    p.annexes.push_back(house.houseTwoNum);
    p.sideItems.insert(p.sideItems.end(), house.otherNum.begin(), house.otherNum.end());
  }
  return p;
}

std::string MonkeyWatch::Regression(const Progress& before, const Progress& now, bool tasks) {
  if (now.level < before.level)
    return "the level went down from " + std::to_string(before.level) + " to " +
           std::to_string(now.level);
  if (now.coin < 0) return "the coins went below zero: " + std::to_string(now.coin);
  if (Lost(before.cars, now.cars)) return "an owned car was lost";
  if (Lost(before.themes, now.themes)) return "an owned theme was lost";
  if (Lowered(before.stages, now.stages) || Lowered(before.annexes, now.annexes) ||
      Lost(before.sideItems, now.sideItems))
    return "a built house stage or item was lost";
  const bool cycleRestarted = now.daysListed == 0 && std::none_of(now.days.begin(), now.days.end(),
                                                                  [](bool d) { return d; });
  if (Lost(before.days, now.days) && !cycleRestarted)
    return "a claimed sign-in day became unclaimed outside a restarted cycle";
  if (now.daysListed < before.daysListed && now.daysListed != 0)
    return "sign-in days were dropped from the cycle";
  if (!tasks) return {};
  if (Lost(before.tasksCollected, now.tasksCollected))
    return "a collected task became uncollected within the day";
  for (size_t i = 0; i < before.taskProgress.size() && i < now.taskProgress.size(); ++i) {
    // Only a done task's count is brought back to its target, as it pays.
    const bool settled = now.taskProgress[i] == now.taskTargets[i];
    if (now.taskProgress[i] < before.taskProgress[i] && !settled)
      return "task " + std::to_string(i) + "'s count went down within the day";
  }
  return {};
}

MonkeyWatch::MonkeyWatch(std::filesystem::path saveFolder) : saveFolder_(std::move(saveFolder)) {}

void MonkeyWatch::Launched(double now) {
  launchedAt_ = now;
  top_ = nullptr;
  unusableSince_ = -1.0;
  // The host outlives launches: its calls so far belong to the old one.
  levelsWon_ = winEntries_ = treasureEntries_ = skinEntries_ = 0;
  videosPaid_.clear();
  chestVisit_ = -1;
  log_.Clear();
  ledger_.Launched(now);
}

void MonkeyWatch::Fail(const std::string& why) {
  if (broken_.empty()) broken_ = why;
}

std::string MonkeyWatch::AfterFrame(engine::Scene& scene, const ScriptedHost& host, double now) {
  ReadLog();
  ReadHost(host);
  CheckTop(scene, now);
  CheckMemory(now);
  CheckFiles();
  CheckChests();
  if (const std::string why = ledger_.AfterFrame(lines_, host, now); !why.empty())
    Fail("the ledger: " + why);
  checks_ += 8;
  return broken_;
}

void MonkeyWatch::ReadLog() {
  lines_.clear();
  for (const engine::LogLine& line : log_.Lines()) {
    lines_.push_back(line.text);
    if (line.level == engine::LogLevel::Error) Fail("an error in the log: " + line.text);
    if (const size_t at = line.text.find(">>Enter");
        at != std::string::npos && at + 7 == line.text.size())
      ++entered_[line.text.substr(0, at)];
    if (line.text == "WinPage>>Enter") {
      ++winEntries_;
      if (winEntries_ > levelsWon_)
        Fail("the win screen paid a level a second time (" + std::to_string(winEntries_) +
             " showings for " + std::to_string(levelsWon_) + " levels won)");
    } else if (line.text == "TreasurePage>>Enter") {
      ++treasureEntries_;
    } else if (line.text == "SkinPage>>Enter") {
      ++skinEntries_;
    }
  }
  log_.Clear();
}

void MonkeyWatch::ReadHost(const ScriptedHost& host) {
  const auto& calls = host.Calls();
  for (; hostCallsSeen_ < calls.size(); ++hostCallsSeen_) {
    const auto& call = calls[hostCallsSeen_];
    if (call.method != "umengOnEvent" || call.FirstString() != "Level_out") continue;
    if (winEntries_ < levelsWon_)
      Fail("a level was won before the last won level had been paid on its win screen");
    ++levelsWon_;
  }
}

void MonkeyWatch::CheckTop(engine::Scene& scene, double now) {
  BasePanel* top = UIManager::Instance ? UIManager::Instance->TopPanel() : nullptr;
  if (top != top_) {
    top_ = top;
    unusableSince_ = -1.0;
  }
  if (!top) {
    if (now - launchedAt_ > kLaunchSettles) Fail("stuck: no screen at all");
    return;
  }
  const engine::GroupState groups = GroupsOf(top->gameObject());
  const bool usable = top->gameObject().activeInHierarchy() && groups.interactable &&
                      groups.blocksRaycasts && groups.alpha > 0.0f && OnScreen(scene, *top);
  if (usable) {
    unusableSince_ = -1.0;
    return;
  }
  if (unusableSince_ < 0.0) unusableSince_ = now;
  // One frame's grace: a fade that ends on the 3 s mark lands in the frame after it.
  if (now - unusableSince_ <= kLongestUnusable + 0.05) return;
  char state[160];
  std::snprintf(state, sizeof state,
                "shown %d, interactable %d, catches taps %d, opacity %.2f, on the screen %d",
                top->gameObject().activeInHierarchy(), groups.interactable, groups.blocksRaycasts,
                groups.alpha, OnScreen(scene, *top));
  Fail("stuck: " + std::string(top->TypeName()) + " has been on top for 3 s without taking taps (" +
       state + "); the stack: " + StackText());
}

void MonkeyWatch::CheckMemory(double now) {
  if (!GameManager::Instance) return;
  Progress progress = Progress::Of(GameManager::Instance->data, GameManager::Instance->houseData);
  // The daily reset at launch restarts the tasks; after it they only go forward.
  const bool tasks = now - launchedAt_ > kLaunchSettles;
  if (memory_) {
    const std::string why = Regression(*memory_, progress, tasks);
    if (!why.empty()) Fail("in memory: " + why);
  }
  memory_ = std::move(progress);
}

void MonkeyWatch::CheckFiles() {
  std::vector<std::uint8_t> car = ReadBytes(saveFolder_ / SaveStore::kPlayDataFile);
  std::vector<std::uint8_t> house = ReadBytes(saveFolder_ / SaveStore::kHouseDataFile);
  if (car == carBytes_ && house == houseBytes_) return;
  carBytes_ = std::move(car);
  houseBytes_ = std::move(house);
  auto data = SaveCodec::DecodePlayData(carBytes_);
  auto houses = SaveCodec::DecodeHouseData(houseBytes_);
  if (!data) return Fail("Car.bin does not read back: " + data.error);
  if (!houses) return Fail("House.bin does not read back: " + houses.error);
  Progress progress = Progress::Of(*data.value, *houses.value);
  if (file_) {
    const std::string why = Regression(*file_, progress, false);
    if (!why.empty()) Fail("in the save files: " + why);
  }
  file_ = std::move(progress);
}

void MonkeyWatch::CheckChests() {
  if (!UIManager::Instance) return;
  for (const auto& panel : UIManager::Instance->mPanelStack) {
    const auto* treasure = dynamic_cast<const TreasurePage*>(panel.get());
    if (!treasure) continue;
    if (chestVisit_ != treasureEntries_) {
      chestVisit_ = treasureEntries_;
      chestsChosen_.clear();
    }
    for (size_t k = 0; k < treasure->chestItem.size(); ++k) {
      const ChestItem* chest = treasure->chestItem[k].get();
      if (chest && (chest->isChose || (chest->coinBox && chest->coinBox->activeSelf())))
        chestsChosen_.insert(static_cast<int>(k));
    }
    if (treasure->onClickTimes > static_cast<int>(chestsChosen_.size()))
      Fail("a chest paid twice: " + std::to_string(treasure->onClickTimes) + " prizes for " +
           std::to_string(chestsChosen_.size()) + " chests opened on this visit");
  }
}

void MonkeyWatch::AroundAnswer(const std::string& placement, const std::string& answer,
                               const std::function<void()>& deliver) {
  const bool inGame = GameManager::Instance != nullptr;
  std::optional<Progress> before;
  if (inGame) before = Progress::Of(GameManager::Instance->data, GameManager::Instance->houseData);
  ledger_.Answering(answer);
  deliver();
  ledger_.Answered();
  if (!before || !GameManager::Instance) return;
  CheckPaidOnce(placement, answer, *before,
                Progress::Of(GameManager::Instance->data, GameManager::Instance->houseData));
}

void MonkeyWatch::CheckPaidOnce(const std::string& placement, const std::string& answer,
                                const Progress& before, const Progress& after) {
  const bool gained = after.coin > before.coin || Gained(before.cars, after.cars) > 0 ||
                      Gained(before.themes, after.themes) > 0 || after.level > before.level ||
                      Gained(before.days, after.days) > 0;
  if (answer != "AdCompleteCallback") {
    if (gained) Fail("a " + placement + " answered " + answer + " granted something");
    return;
  }
  // The rewards a screen grants once per showing, and the showing they belong to.
  struct Once {
    const char* placement;
    int showing;
    bool paid;
  };
  const Once once[] = {
      {"gold_video", winEntries_, after.coin > before.coin},
      {"map_video", winEntries_, Gained(before.themes, after.themes) > 0},
      {"key_double_video", treasureEntries_, after.coin > before.coin},
      {"new_car_video", skinEntries_, Gained(before.cars, after.cars) > 0},
  };
  for (const Once& reward : once) {
    if (placement != reward.placement || !reward.paid) continue;
    if (!videosPaid_.insert({placement, reward.showing}).second)
      Fail("a " + placement + " paid a second time on one showing of its screen");
  }
  if (placement == "home_video" && after.coin > before.coin && Gained(before.days, after.days) != 1)
    Fail("a home_video paid without claiming exactly one sign-in day");
  if (placement == "skip_video" && after.level > before.level + 1)
    Fail("a skip_video advanced the level by more than one");
}

std::string MonkeyWatch::AtEnd() const {
  if (!broken_.empty()) return broken_;
  if (winEntries_ != levelsWon_)
    return std::to_string(levelsWon_) + " levels won but " + std::to_string(winEntries_) +
           " win screens: a level's coins were lost";
  return {};
}
