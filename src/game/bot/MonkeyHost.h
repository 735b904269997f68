#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/bridge/ScriptedHost.h"

namespace engine {
class Scene;
}

class BasePanel;
class MonkeyJournal;

// The host application as the monkey plays it: it records the game's calls and answers every
// rewarded video, in the order they were asked for, completed, closed or failed, soon after
// the request or late, once the screen that asked has gone. Interstitials and the rest get no
// answer (the game passes no callbacks with them).
class MonkeyHost {
 public:
  // Runs one answer: `deliver` hands it to the game's receiver. The watch wraps it to see what
  // the answer paid.
  using Delivery = std::function<void(const std::string& placement, const std::string& answer,
                                      const std::function<void()>& deliver)>;

  // Longest a late answer waits for its screen to go before it comes anyway.
  static constexpr double kLongestLateWait = 20.0;

  MonkeyHost(std::mt19937_64& random, MonkeyJournal& journal);

  std::shared_ptr<ScriptedHost> host() const { return host_; }
  void SetDelivery(Delivery delivery) { delivery_ = std::move(delivery); }

  // Notes new requests and delivers the answers that are due; `now` is game time.
  void Step(engine::Scene& scene, long frame, double now);
  // Every answer still to come, now, as "closed": what a host does when the player leaves.
  void CloseAll(engine::Scene& scene, long frame, double now);
  bool Pending() const { return !pending_.empty(); }

 private:
  struct Answer {
    std::string placement;
    std::string method;  // the receiver method: AdCompleteCallback, AdCloseCallback, ...
    double due = 0.0;
    bool late = false;  // waits for the screen that asked to leave the top
    const BasePanel* askedOn = nullptr;
  };

  void NoteRequests(double now);
  void Deliver(engine::Scene& scene, long frame, double now, const Answer& answer);
  bool Due(const Answer& answer, double now) const;

  std::mt19937_64& random_;
  MonkeyJournal& journal_;
  std::shared_ptr<ScriptedHost> host_ = std::make_shared<ScriptedHost>();
  size_t callsSeen_ = 0;
  std::vector<Answer> pending_;
  Delivery delivery_;
};
