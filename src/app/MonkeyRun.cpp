#include "app/MonkeyRun.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "game/GameStatics.h"
#include "game/bot/MonkeySave.h"
#include "game/bridge/AndroidControl.h"
#include "platform/headless/HeadlessPlatform.h"

MonkeyRun::MonkeyRun(uint64_t seed, std::filesystem::path folder, engine::RuntimeOptions boot)
    : seed_(seed),
      folder_(std::move(folder)),
      boot_(std::move(boot)),
      random_(seed),
      host_(random_, journal_),
      hand_(random_, journal_, host_),
      watch_(folder_) {
  host_.SetDelivery([this](const std::string& placement, const std::string& answer,
                           const std::function<void()>& deliver) {
    watch_.AroundAnswer(placement, answer, deliver);
  });
}

MonkeyRun::~MonkeyRun() {
  runtime_.reset();
  GameStatics::Reset();
}

bool MonkeyRun::Launch(const engine::LocalDateTime& date) {
  runtime_.reset();
  // Each launch starts as a new process of the game would, on the saved state alone.
  GameStatics::Reset();
  AndroidControl::Instance()->SetHost(host_.host());
  auto platform =
      std::make_unique<engine::HeadlessPlatform>(engine::Vec2(540.0f, 960.0f), kFrameTime);
  platform->clock().Set(date);
  clock_ = platform->sharedClock();
  hand_.SetClock(clock_);
  engine::RuntimeOptions options = boot_;
  options.dataDir = folder_.string();
  options.seed = seed_ + static_cast<uint64_t>(frame_);
  watch_.Launched(now_);
  runtime_ = std::make_unique<engine::Runtime>(options, std::move(platform));
  runtime_->SetDriver([this](engine::Scene& scene, long) { Drive(scene); });
  if (runtime_->Boot()) return true;
  broken_ = "the game did not boot on the saved state";
  return false;
}

void MonkeyRun::Drive(engine::Scene& scene) {
  if (escaping_) {
    host_.CloseAll(scene, frame_, now_);
    escape_.Drive(scene, now_);
  } else {
    hand_.Drive(scene, frame_, now_);
  }
}

bool MonkeyRun::Frame() {
  if (!runtime_->Step()) {
    broken_ = "the game ended by itself";
    return false;
  }
  ++frame_;
  now_ += kFrameTime;
  broken_ = watch_.AfterFrame(runtime_->scene(), *host_.host(), now_);
  return broken_.empty();
}

void MonkeyRun::Relaunch() {
  // Started again later on: a new day, maybe, for the daily tasks and the sign-in calendar.
  engine::LocalDateTime later = clock_->Now();
  engine::ManualClock moved(later);
  moved.Advance(std::uniform_real_distribution<double>(0.0, 40.0)(random_) * 3600.0);
  journal_.Note(frame_, now_, "closes the game and starts it again");
  Launch(moved.Now());
}

bool MonkeyRun::Play() {
  std::string error;
  MonkeySave save(random_);
  engine::LocalDateTime launch;
  if (!save.Write(folder_, launch, error)) {
    broken_ = "the saved state could not be written: " + error;
    return false;
  }
  const double length = std::uniform_real_distribution<double>(kShortest, kLongest)(random_);
  const double relaunchAt = std::bernoulli_distribution(0.3)(random_)
                                ? length * std::uniform_real_distribution<double>(0.2, 0.8)(random_)
                                : -1.0;
  if (!Launch(launch)) return false;
  bool relaunched = false;
  while (now_ < length) {
    if (!Frame()) return false;
    if (!relaunched && relaunchAt > 0.0 && now_ >= relaunchAt) {
      relaunched = true;
      Relaunch();
      if (!broken_.empty()) return false;
    }
  }
  escaping_ = true;
  hand_.Stop(runtime_->scene());
  journal_.Note(frame_, now_, "looks for the way back to a playable lot");
  while (!MonkeyEscape::OnPlayableLot()) {
    if (!Frame()) return false;
    broken_ = escape_.Failure(now_);
    if (!broken_.empty()) return false;
  }
  broken_ = watch_.AtEnd();
  return broken_.empty();
}

std::string MonkeyRun::Report() const {
  char head[96];
  std::snprintf(head, sizeof head, "at frame %ld, %.3f s of game time: ", frame_, now_);
  return head + broken_ + "\nthe last " + std::to_string(MonkeyJournal::kKept) + " actions:\n" +
         journal_.Lines();
}
