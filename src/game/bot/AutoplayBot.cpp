#include "game/bot/AutoplayBot.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/bot/SecondsText.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/screens/AlertPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"

namespace {

int SavedLevel() {
  return GameManager::Instance ? GameManager::Instance->data.Level() : 0;
}

}  // namespace

AutoplayBot::AutoplayBot(int levels, LineSink lines)
    : levels_(std::max(levels, 0)), lines_(std::move(lines)) {}

void AutoplayBot::Drive(engine::Scene& scene, long /*frame*/) {
  now_ += scene.time().deltaTime;
  if (finished_) return;
  UIManager* ui = UIManager::Instance;
  if (ui && LoseScreenOpened(*ui)) {
    // A loss between two levels comes from the next lot itself, before any flick of the bot.
    if (!player_) level_ = SavedLevel();
    const std::string when = player_ ? Tally() : "before its first flick";
    End(scene, LevelHead() + ": LOST " + when + ": the loss screen opened", 1);
    return;
  }
  if (player_ && SavedLevel() > level_) FinishLevel();
  // The notice that progress cannot be saved covers whatever is on show, the lot included; a
  // player reads it and taps it away, and so does the bot, then plays on.
  BasePanel* notice = GameManager::Instance ? GameManager::Instance->SaveNotice() : nullptr;
  BasePanel* top = notice ? notice : ui ? ui->TopPanel() : nullptr;
  // A screen waiting for its pictures waits on the download, not on the game: in a fast run
  // the game's clock would give up long before a slow link brings them. The bot waits too,
  // without tapping (a tap on back would give the wait up).
  const bool waitingForPictures = ui && ui->WaitingForPictures();
  if (top != lastTop_ || waitingForPictures) {
    lastTop_ = top;
    topSince_ = now_;
  }
  if (waitingForPictures) return;
  if (!top) {
    if (now_ - topSince_ > kLongestScreens) End(scene, "autoplay: STUCK: no screen came up", 1);
    return;
  }
  if (notice)
    PassScreens(scene, *notice);
  else if (PlayServices::IsHomePageOnTop())
    PlayLevel(scene);
  else
    PassScreens(scene, *top);
}

bool AutoplayBot::LoseScreenOpened(const UIManager& ui) {
  return std::any_of(ui.mPanelStack.begin(), ui.mPanelStack.end(),
                     [](const auto& panel) { return panel && panel->TypeName() == "LosePage"; });
}

bool AutoplayBot::LotIsFresh() {
  const LoadScene* lot = LoadScene::Instance;
  if (!lot || lot->cars.empty()) return false;
  return std::all_of(lot->cars.begin(), lot->cars.end(), [](const auto& ref) {
    const Car* car = ref.get();
    return car && !car->isInRoad && !car->isPass && !car->canMove;
  });
}

void AutoplayBot::PlayLevel(engine::Scene& scene) {
  if (!player_) {
    // Between the last car out and the first result screen the finished lot stays on show;
    // the next level starts once the screens have built its lot.
    if (!LotIsFresh() || now_ - topSince_ < kScreenSettles) {
      if (now_ - topSince_ > kLongestScreens)
        End(scene, "level " + std::to_string(SavedLevel()) + ": STUCK: its lot never came up", 1);
      return;
    }
    if (levelsWon_ >= levels_) {
      End(scene, "", 0);
      return;
    }
    if (!BeginLevel()) {
      End(scene, LevelHead() + ": STUCK: " + pending_, 1);
      return;
    }
  }
  player_->Step(scene, now_);
  if (!player_->Stuck().empty())
    End(scene, LevelHead() + ": STUCK " + Tally() + ": " + player_->Stuck(), 1);
  else if (now_ - levelStart_ > kLongestLevel)
    End(scene, LevelHead() + ": STUCK " + Tally() + ": not won in time: " + player_->Whereabouts(),
        1);
}

bool AutoplayBot::BeginLevel() {
  level_ = SavedLevel();
  levelStart_ = now_;
  player_ = LevelPlayer::Start(*LoadScene::Instance, pending_);
  return player_ != nullptr;
}

void AutoplayBot::FinishLevel() {
  lines_(LevelHead() + ": won in " + std::to_string(player_->Flicks()) + " flicks, " +
         SecondsText(now_ - levelStart_));
  // How far back-offs left cars from the grid the puzzle is solved on.
  char drift[96];
  std::snprintf(drift, sizeof drift, "autoplay: %s: cars stood up to %.2f off their grid places",
                LevelHead().c_str(), player_->LargestOffset());
  engine::Log::Info(drift);
  ++levelsWon_;
  player_.reset();
}

void AutoplayBot::PassScreens(engine::Scene& scene, BasePanel& top) {
  clicker_.Step(scene, top, now_);
  if (now_ - std::max(topSince_, clicker_.LastTapAt()) > kLongestScreens)
    End(scene,
        LevelHead() + ": STUCK: nothing to tap on " + std::string(top.TypeName()) +
            (clicker_.LastTapped().empty() ? "" : " (last tap: " + clicker_.LastTapped() + ")"),
        1);
}

void AutoplayBot::End(engine::Scene& scene, const std::string& line, int code) {
  if (!line.empty()) lines_(line);
  finished_ = true;
  exitCode_ = code;
  scene.application().Quit(code);
}

std::string AutoplayBot::LevelHead() const {
  return "level " + std::to_string(level_);
}

std::string AutoplayBot::Tally() const {
  const int flicks = player_ ? player_->Flicks() : 0;
  return "after " + std::to_string(flicks) + " flicks, " + SecondsText(now_ - levelStart_);
}
