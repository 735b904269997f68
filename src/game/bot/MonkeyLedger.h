#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/bot/MonkeySight.h"

class HouseData;
class PlayData;
class ScriptedHost;

// The monkey's books: every change of coins, keys, the level, owned cars and themes, house
// stages, side items and experience, the win screen's skin bar, collected tasks and claimed
// sign-in days must be explained by one event the player was shown, with the amount the
// screen announced (MonkeySight, read from the drawn captions). An unexplained change, a
// payment missing from an event, or a second payment for one event breaks an invariant.
//
// The events: a level won (its key), the win screen's entry (its reward figure and the rewards
// of the task rows it ticks), a chest opening (its prize as drawn, and a saved key), the skin
// screen paying coins instead of a car, a video's completed answer (what its screen offered
// when it was asked for, or shows as it answers), and a tap on a paying control of the screen
// that was on top (a sign-in day, a purchase at its shown price, a house's income, a stage).
class MonkeyLedger {
 public:
  // What the books hold, or how they change: an amount per account ("coins", "car 3", ...).
  using Accounts = std::map<std::string, double>;

  static Accounts Books(const PlayData& data, const HouseData& houses);
  static Accounts Difference(const Accounts& before, const Accounts& after);
  static std::string Describe(const Accounts& change);

  // One event and the changes it may pay (one of its variants, exactly).
  struct Event {
    std::string path;  // the paying path, as the closing report counts it
    std::vector<Accounts> variants;
    // An optional event (a tap that may or may not have come) may pay nothing.
    bool required = true;
    // A tap on a control: one pointer makes one a frame at most.
    bool tap = false;
  };
  // The events whose variants add up to `change`, each used once, required ones always; the
  // chosen variant of each, or none when nothing explains the change.
  static std::optional<std::vector<int>> Explain(const Accounts& change,
                                                 const std::vector<Event>& events);

  // The game was started (again) on the save files: what it reads must be what the books hold.
  void Launched(double now);
  // A host answer about to be delivered: what the video the bridge waits on owes.
  void Answering(const std::string& answer);
  // The answer has been delivered: the screens it redrew are what this frame's tap meets.
  void Answered() { seen_ = MonkeySight::Now(); }
  // The first broken invariant after this frame, or empty; `lines` are the frame's log lines.
  std::string AfterFrame(const std::vector<std::string>& lines, const ScriptedHost& host,
                         double now);

  long AmountsChecked() const { return amountsChecked_; }
  // How often each paying path paid something in this run.
  const std::map<std::string, int>& Paid() const { return paid_; }

  // The paying paths the game has; a run set should reach every one.
  static const std::vector<std::string>& Paths();

 private:
  struct Request {
    std::string placement;
    MonkeySight sight;
  };

  void ReadHost(const ScriptedHost& host, std::vector<Event>& events);
  // These read the screens as `shown` at the end of this frame.
  void ReadEntries(const std::vector<std::string>& lines, const MonkeySight& shown, double now,
                   std::vector<Event>& events);
  void ReadChests(const MonkeySight& shown, std::vector<Event>& events);
  void AddTaps(std::vector<Event>& events) const;
  void AddSkinBar(const MonkeySight& shown, double now, std::vector<Event>& events) const;
  std::optional<Event> VideoReward(const Request& request);
  std::string Reconcile(Accounts change, std::vector<Event> events, double now);
  std::optional<int> Announced(std::optional<int> amount, const std::string& what);
  double Held(const std::string& account) const;

  std::optional<Accounts> books_;
  MonkeySight seen_;  // the screens as drawn at the end of the last frame
  bool relaunched_ = false;
  double launchedAt_ = 0.0;
  size_t hostCallsSeen_ = 0;
  std::optional<Request> awaited_;  // the video whose reward the bridge would run
  std::vector<Event> answered_;     // rewards owed by this frame's answers
  std::string unreadable_;          // an announced amount that could not be read
  // The coins the chests of this treasure visit showed as they opened.
  int visitCoins_ = 0;
  // The win screen's bar may move one step after each entry, until then.
  double barStepUntil_ = -1.0;
  long amountsChecked_ = 0;
  std::map<std::string, int> paid_;
};
