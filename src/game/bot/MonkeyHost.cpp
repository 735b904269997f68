#include "game/bot/MonkeyHost.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bot/MonkeyJournal.h"
#include "game/bridge/AndroidHelper.h"
#include "game/ui/UIManager.h"

namespace {

const BasePanel* Top() {
  return UIManager::Instance ? UIManager::Instance->TopPanel() : nullptr;
}

}  // namespace

MonkeyHost::MonkeyHost(std::mt19937_64& random, MonkeyJournal& journal)
    : random_(random), journal_(journal) {}

void MonkeyHost::NoteRequests(double now) {
  const auto& calls = host_->Calls();
  for (; callsSeen_ < calls.size(); ++callsSeen_) {
    const auto& call = calls[callsSeen_];
    if (call.method != "showRwAd") continue;
    Answer answer;
    answer.placement = call.FirstString();
    const int pick = std::uniform_int_distribution<int>(0, 99)(random_);
    answer.method = pick < 60   ? "AdCompleteCallback"
                    : pick < 80 ? "AdCloseCallback"
                                : "AdErrorCallback";
    answer.late = std::bernoulli_distribution(0.15)(random_);
    answer.askedOn = Top();
    answer.due = now + std::uniform_real_distribution<double>(0.0, 2.5)(random_);
    pending_.push_back(answer);
  }
}

bool MonkeyHost::Due(const Answer& answer, double now) const {
  if (now < answer.due) return false;
  if (!answer.late) return true;
  return Top() != answer.askedOn || now > answer.due + kLongestLateWait;
}

void MonkeyHost::Step(engine::Scene& scene, long frame, double now) {
  NoteRequests(now);
  // In order: an answer never overtakes the one asked for before it.
  while (!pending_.empty() && Due(pending_.front(), now)) {
    const Answer answer = pending_.front();
    pending_.erase(pending_.begin());
    Deliver(scene, frame, now, answer);
  }
}

void MonkeyHost::CloseAll(engine::Scene& scene, long frame, double now) {
  NoteRequests(now);
  while (!pending_.empty()) {
    Answer answer = pending_.front();
    pending_.erase(pending_.begin());
    answer.method = "AdCloseCallback";
    Deliver(scene, frame, now, answer);
  }
}

void MonkeyHost::Deliver(engine::Scene& scene, long frame, double now, const Answer& answer) {
  journal_.Note(
      frame, now,
      "host answers " + answer.placement + ": " + answer.method + (answer.late ? " (late)" : ""));
  engine::GameObject* receiver = scene.FindObject("AndroidHelper");
  AndroidHelper* helper = receiver ? receiver->GetComponent<AndroidHelper>() : nullptr;
  if (!helper) return;
  auto deliver = [helper, &answer] { helper->Receive(answer.method); };
  if (delivery_)
    delivery_(answer.placement, answer.method, deliver);
  else
    deliver();
}
