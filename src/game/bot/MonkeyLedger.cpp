/*
 * Checks after each frame that the game's saved values changed by exactly what the player was
 * shown. AfterFrame turns the game's data into named amounts, gathers the events that could have
 * paid (video answers, host calls, screen entries, chests, taps, the skin bar) and has Reconcile
 * look for a choice of them that adds up to the change. books_ and seen_ hold the amounts and the
 * screens of the frame before, and they are replaced only at the end, since the gathering steps
 * read them. Launched must be called at each start of the game, and Answering before a video's
 * answer is delivered.
 */
#include "game/bot/MonkeyLedger.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/bridge/ScriptedHost.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/meta/SignPage.h"
#include "game/screens/WinPage.h"

namespace {

using Accounts = MonkeyLedger::Accounts;

// Amounts are doubles that get added and subtracted again, so fractions such as the skin bar's may
// miss zero by a hair.
constexpr double kTolerance = 1e-4;
// The daily reset and the first screens come up in the first moments of a launch.
constexpr double kLaunchSettles = 1.0;
// The win screen's bar moves on a second after its entry, when the screen has faded in.
constexpr double kBarStepWithin = 4.0;

std::string Account(const char* kind, size_t index) {
  return std::string(kind) + " " + std::to_string(index);
}

// Holds for an empty change too.
bool IsZero(const Accounts& change) {
  return std::all_of(change.begin(), change.end(),
                     [](const auto& entry) { return std::abs(entry.second) < kTolerance; });
}

// An account missing from the target starts at 0, so subtracting can leave negative entries for
// accounts that only the other side has.
void Add(Accounts& into, const Accounts& change, double sign) {
  for (const auto& [account, amount] : change) into[account] += sign * amount;
}

// Tries the events from `next` on, one after another, with `rest` as the part of the change not
// yet explained. It succeeds when nothing is left after the last event. With a change of 50 coins,
// a required reward of 50 and an optional tap of 20, the reward takes rest to 0, the tap is
// skipped, and chosen becomes {0, -1}.
bool Search(Accounts& rest, const std::vector<MonkeyLedger::Event>& events, size_t next,
            bool tapUsed, std::vector<int>& chosen) {
  if (next == events.size()) return IsZero(rest);
  const MonkeyLedger::Event& event = events[next];
  // Leaving an optional event out is tried first, so it counts as happened only when the change
  // cannot be explained without it.
  if (!event.required) {
    chosen[next] = -1;
    if (Search(rest, events, next + 1, tapUsed, chosen)) return true;
  }
  // One pointer makes one tap a frame at most.
  if (event.tap && tapUsed) return false;
  for (size_t v = 0; v < event.variants.size(); ++v) {
    chosen[next] = static_cast<int>(v);
    Add(rest, event.variants[v], -1.0);
    const bool found = Search(rest, events, next + 1, tapUsed || event.tap, chosen);
    // The amount is put back even on success, so rest is the same for the caller's next try; the
    // result travels in chosen alone.
    Add(rest, event.variants[v], 1.0);
    if (found) return true;
  }
  return false;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

// The names under which Reconcile counts payments in paid_. They must match the event paths used
// below letter for letter, so a new kind of event needs its name here as well.
const std::vector<std::string>& MonkeyLedger::Paths() {
  static const std::vector<std::string> paths = {
      "level won",       "win screen reward", "task reward",  "skin bar",
      "gold video",      "theme video",       "skip video",   "chest coins",
      "chest car",       "treasure double",   "skin video",   "skin screen coins",
      "sign-in day",     "sign-in day video", "seventh day",  "shop purchase",
      "shop coin video", "shop skin video",   "house income", "house stage",
      "house annex",     "house item video"};
  return paths;
}

// Flattens all that is watched into one map, so that any change is a plain difference of amounts.
// Flags become 1 or 0: gaining car 3 is "car 3" +1. The other methods build the same keys with
// Account, so a key changed here must change there too.
Accounts MonkeyLedger::Books(const PlayData& data, const HouseData& houses) {
  Accounts books;
  books["coins"] = data.Coin();
  books["keys"] = data.Key();
  books["level"] = data.Level();
  books["experience"] = data.HouseExperience();
  books["skin bar"] = data.SkinProgress();
  for (size_t i = 0; i < data.Cars().size(); ++i) books[Account("car", i)] = data.Cars()[i];
  for (size_t i = 0; i < data.House().size(); ++i) books[Account("theme", i)] = data.House()[i];
  for (size_t i = 0; i < data.Days().size(); ++i) books[Account("day", i)] = data.Days()[i];
  for (size_t k = 0; k < data.tasks.size(); ++k) {
    books[Account("task", k) + " collected"] = data.tasks[k].isGet;
    books[Account("task", k) + " progress"] = data.tasks[k].progress;
  }
  for (size_t h = 0; h < houses.hDatas.size(); ++h) {
    const HData& house = houses.hDatas[h];
    books[Account("stage", h)] = house.houseLevelNum;
    books[Account("annex", h)] = house.houseTwoNum;
    // Side items are numbered by house and place: item 2 of house 1 is "side 1.2".
    for (size_t k = 0; k < house.otherNum.size(); ++k)
      books[Account("side", h) + "." + std::to_string(k)] = house.otherNum[k];
  }
  return books;
}

Accounts MonkeyLedger::Difference(const Accounts& before, const Accounts& after) {
  Accounts change = after;
  Add(change, before, -1.0);
  // Unchanged accounts are dropped, so an empty result means that nothing moved: coins from 100 to
  // 150 with keys still at 3 leave only coins +50.
  std::erase_if(change, [](const auto& entry) { return std::abs(entry.second) < kTolerance; });
  return change;
}

std::string MonkeyLedger::Describe(const Accounts& change) {
  std::string text;
  for (const auto& [account, amount] : change) {
    if (std::abs(amount) < kTolerance) continue;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%+g", amount);
    text += (text.empty() ? "" : ", ") + account + " " + figure;
  }
  return text.empty() ? "nothing" : text;
}

// Gives for each event the index of the variant that was paid, or -1 for one that did not happen;
// no value when no choice fits. The search works on a copy of the change.
std::optional<std::vector<int>> MonkeyLedger::Explain(const Accounts& change,
                                                      const std::vector<Event>& events) {
  Accounts rest = change;
  std::vector<int> chosen(events.size(), -1);
  if (Search(rest, events, 0, false, chosen)) return chosen;
  return std::nullopt;
}

// The amount at the end of the last checked frame, which during AfterFrame is still the state
// before this frame's payments. Unknown accounts count as 0.
double MonkeyLedger::Held(const std::string& account) const {
  if (!books_) return 0.0;
  const auto found = books_->find(account);
  return found == books_->end() ? 0.0 : found->second;
}

// Passes the amount through and remembers the first one that could not be read. AfterFrame then
// reports that instead of reconciling, because an event with an unknown amount would look like a
// wrong payment.
std::optional<int> MonkeyLedger::Announced(std::optional<int> amount, const std::string& what) {
  if (!amount && unreadable_.empty()) unreadable_ = what + " shows no amount that can be read";
  return amount;
}

void MonkeyLedger::Launched(double now) {
  // Only with earlier books is this a restart whose saved values can be compared; on the first
  // launch the books are taken as found.
  relaunched_ = books_.has_value();
  launchedAt_ = now;
  // Videos asked for and rewards owed belong to the run that ended, as do the screens last seen.
  awaited_.reset();
  answered_.clear();
  seen_ = MonkeySight();
  barStepUntil_ = -1.0;
  visitCoins_ = 0;
}

// Works out the reward while the offering screen still stands, and keeps it in answered_ until the
// next AfterFrame expects it in the books.
void MonkeyLedger::Answering(const std::string& answer) {
  // The bridge runs the reward of the latest video asked for, once, on its completed answer;
  // closed, failed and skipped answers run none and leave it waiting.
  if (answer != "AdCompleteCallback" || !awaited_) return;
  if (auto reward = VideoReward(*awaited_)) answered_.push_back(std::move(*reward));
  // The request is used up, so a second completed answer without a new request owes nothing.
  awaited_.reset();
}

// Returns nothing when the video owes nothing or its offer could not be read. If the books move
// all the same, Reconcile finds no event for it and reports the change.
std::optional<MonkeyLedger::Event> MonkeyLedger::VideoReward(const Request& request) {
  // What each video's screen offers, read now (as drawn before the answer) or, where the
  // screen may have moved on, as it was drawn when the video was asked for.
  const MonkeySight now = MonkeySight::Now();
  const std::string& placement = request.placement;
  Event event;
  auto owe = [&event](const char* path, Accounts change) {
    event.path = path;
    event.variants.push_back(std::move(change));
  };
  MonkeyLedger& self = *this;
  if (placement == "gold_video") {
    if (!now.win.shown || now.win.leaving) return std::nullopt;
    const auto offer = self.Announced(now.win.videoOffer, "the win screen's video offer");
    const auto reward = self.Announced(now.win.reward, "the win screen's reward figure");
    // The plain reward was already expected at the win screen's entry, so the video owes only the
    // rest: an offer of 150 over a reward of 50 owes 100.
    if (offer && reward) owe("gold video", {{"coins", *offer - *reward}});
  } else if (placement == "map_video") {
    if (!now.win.shown || !now.win.offersTheme) return std::nullopt;
    // The screen counts themes from 1 and the books from 0, so theme 3 is the account "theme 2".
    const auto theme = self.Announced(now.win.theme, "the win screen's theme offer");
    if (theme && Held(Account("theme", *theme - 1)) == 0.0)
      owe("theme video", {{Account("theme", *theme - 1), 1.0}});
  } else if (placement == "key_double_video") {
    const auto& treasure = now.treasure;
    if (!treasure.onStack || treasure.underWin || !treasure.doubleOffered) return std::nullopt;
    // visitCoins_ sums the chest coins since the treasure screen was entered. Those were expected
    // as each chest opened, so 30 coins of chests make the video owe 60 on top.
    owe("treasure double", {{"coins", 2.0 * visitCoins_}});
  } else if (placement == "new_car_video") {
    if (!now.skin.shown || !now.skin.offering || now.skin.granted) return std::nullopt;
    if (const auto car = self.Announced(now.skin.car, "the skin screen's car"))
      owe("skin video", {{Account("car", *car), 1.0}});
  } else if (placement == "home_video") {
    // Taken from the screens as they were at the request, since the popup may be gone by now.
    const auto& sign = request.sight.sign;
    const auto day = self.Announced(sign.day, "the sign-in popup's day");
    const auto coins = self.Announced(sign.coins, "the sign-in popup's coins");
    const auto factor = self.Announced(sign.videoFactor, "the sign-in popup's video control");
    if (!day || !coins || !factor) return std::nullopt;
    if (*day >= SignPage::kSeventhDay || Held(Account("day", *day)) != 0.0) return std::nullopt;
    // The video collects the day itself, so the whole multiplied sum is owed: 100 coins with a
    // factor of 3 give 300.
    owe("sign-in day video", {{Account("day", *day), 1.0}, {"coins", *coins * *factor}});
  } else if (placement == "shop_gold_video") {
    if (const auto coins = self.Announced(now.shop.videoCoins, "the shop's coin video"))
      owe("shop coin video", {{"coins", *coins}});
  } else if (placement == "shop_skin_video") {
    event.path = "shop skin video";
    // Which skin comes is not known beforehand, so each car and theme not yet owned is a variant,
    // and exactly one of them must turn up.
    for (int i = 0; i < PlayData::kCarCount; ++i)
      if (Held(Account("car", i)) == 0.0) event.variants.push_back({{Account("car", i), 1.0}});
    for (int i = 0; i < PlayData::kThemeCount; ++i)
      if (Held(Account("theme", i)) == 0.0) event.variants.push_back({{Account("theme", i), 1.0}});
    if (event.variants.empty()) return std::nullopt;
  } else if (placement == "fz_video") {
    const auto& house = request.sight.house;
    event.path = "house item video";
    // Slots 0 and 1 are the stage and the annex, which AddTaps handles; side items begin at slot
    // 2, so slot 4 of house 1 is "side 1.2".
    for (size_t slot = 2; slot < house.experiences.size(); ++slot) {
      const std::string item = Account("side", house.shown) + "." + std::to_string(slot - 2);
      if (house.experiences[slot] && Held(item) == 0.0)
        event.variants.push_back({{item, 1.0}, {"experience", *house.experiences[slot]}});
    }
    if (event.variants.empty()) return std::nullopt;
  } else if (placement == "skip_video") {
    if (!now.inLevel || now.levelWon) return std::nullopt;
    // A skipped level moves the level on but, unlike a won one, brings no key.
    owe("skip video", {{"level", 1.0}});
  } else {
    return std::nullopt;  // hints, revives and keys for the chests pay nothing the books hold
  }
  // Reached without a variant when an offer could not be read or the theme is already owned.
  if (event.variants.empty()) return std::nullopt;
  return event;
}

// Reads each host call once, going on from where the last frame stopped. A won level becomes an
// event at once; a video is only remembered, because it pays when its answer comes.
void MonkeyLedger::ReadHost(const ScriptedHost& host, std::vector<Event>& events) {
  const auto& calls = host.Calls();
  for (; hostCallsSeen_ < calls.size(); ++hostCallsSeen_) {
    const auto& call = calls[hostCallsSeen_];
    if (call.method == "umengOnEvent" && call.FirstString() == "Level_out")
      events.push_back({"level won", {{{"level", 1.0}, {"keys", 1.0}}}});
    else if (call.method == "showRwAd")
      // What the player saw when the control was tapped.
      awaited_ = Request{call.FirstString(), seen_};
    // An interstitial is asked for only when the bridge waits on no video; its callback then
    // takes the place of the reward of a video answered already, or asked for long ago.
    else if (call.method == "showIntAd" || call.method == "showSplashAd")
      awaited_.reset();
  }
}

// Matches this frame's log lines with the figures on the screens they name. Ownership is looked up
// in the books of the frame before, so a task collected earlier is not expected to pay again.
void MonkeyLedger::ReadEntries(const std::vector<std::string>& lines, const MonkeySight& shown,
                               double now, std::vector<Event>& events) {
  for (const std::string& line : lines) {
    if (line == "WinPage>>Enter") {
      if (const auto reward = Announced(shown.win.reward, "the win screen's reward figure"))
        events.push_back({"win screen reward", {{{"coins", *reward}}}});
      for (size_t k = 0; k < shown.win.taskTicked.size(); ++k) {
        const std::string collected = Account("task", k) + " collected";
        if (!shown.win.taskTicked[k] || Held(collected) != 0.0) continue;
        if (const auto reward = Announced(shown.win.taskRewards[k], "a task row's reward"))
          events.push_back({"task reward", {{{collected, 1.0}, {"coins", *reward}}}});
      }
      // The bar moves some time after the entry, so a window is opened in which AddSkinBar offers
      // the step.
      barStepUntil_ = now + kBarStepWithin;
    } else if (line == "SkinPage>>Enter" && shown.skin.paysCoins) {
      if (const auto coins = Announced(shown.skin.coins, "the skin screen's coins"))
        events.push_back({"skin screen coins", {{{"coins", *coins}}}});
    } else if (line == "TreasurePage>>Enter") {
      // A new visit starts its sum at zero. This has to happen before ReadChests, or chests opened
      // in the entry frame would be lost from it.
      visitCoins_ = 0;
    }
  }
}

// Expects a prize for each chest that is open now and was not a frame ago.
void MonkeyLedger::ReadChests(const MonkeySight& shown, std::vector<Event>& events) {
  double keys = Held("keys");
  for (size_t k = 0; k < shown.treasure.chests.size(); ++k) {
    const MonkeySight::Chest& chest = shown.treasure.chests[k];
    // The frame before may have shown fewer chests or none, hence the bounds check; such a chest
    // counts as closed.
    const bool wasOpen = k < seen_.treasure.chests.size() && seen_.treasure.chests[k].opened;
    if (!chest.opened || wasOpen) continue;
    Accounts prize;
    // Every opened chest uses up one saved key while any are left.
    if (keys > 0.0) {
      prize["keys"] = -1.0;
      // Counted down locally because several chests can open in one frame: with one key left, the
      // first uses it and the second uses none.
      keys -= 1.0;
    }
    Event event;
    if (chest.car) {
      event.path = "chest car";
      // A car already owned changes nothing, so its amount is 0 and only the key, if one was used,
      // shows in the books.
      prize[Account("car", *chest.car)] = Held(Account("car", *chest.car)) == 0.0 ? 1.0 : 0.0;
    } else if (chest.coins) {
      event.path = "chest coins";
      prize["coins"] = *chest.coins;
      visitCoins_ += *chest.coins;
    } else {
      // Passing no amount on purpose records the chest as unreadable, so the frame is reported.
      Announced(std::nullopt, "chest " + std::to_string(k) + " opened and");
      continue;
    }
    event.variants.push_back(std::move(prize));
    events.push_back(std::move(event));
  }
}

// Offers what each control would have paid had it been tapped. Nothing here says that a tap came,
// so all these events are optional, and Search accepts at most one of them a frame.
void MonkeyLedger::AddTaps(std::vector<Event>& events) const {
  // The controls of the screen that was on top when the frame's tap came: what they showed.
  auto tap = [&events](const char* path, std::vector<Accounts> variants) {
    Event event{path, std::move(variants), false};
    event.tap = true;
    events.push_back(std::move(event));
  };
  // One variant for each car not yet owned, each added to the fixed part `with`; the list is empty
  // when all cars are owned.
  auto notOwnedCars = [this](const Accounts& with) {
    std::vector<Accounts> variants;
    for (int i = 0; i < PlayData::kCarCount; ++i) {
      if (Held(Account("car", i)) != 0.0) continue;
      Accounts variant = with;
      variant[Account("car", i)] = 1.0;
      variants.push_back(std::move(variant));
    }
    return variants;
  };
  const auto& sign = seen_.sign;
  if (sign.popupOnTop && sign.day && sign.coins && *sign.day < SignPage::kSeventhDay &&
      Held(Account("day", *sign.day)) == 0.0)
    tap("sign-in day", {{{Account("day", *sign.day), 1.0}, {"coins", *sign.coins}}});
  if (sign.calendarOnTop && sign.seventhClaimable) {
    // The cycle starts again, and the shop gives a random skin (if one is left to give).
    Accounts restart;
    // Only days that are marked can fall back to 0; with six marked, the restart holds six entries
    // of -1.
    for (int i = 0; i < PlayData::kSignInDays; ++i)
      if (Held(Account("day", i)) != 0.0) restart[Account("day", i)] = -1.0;
    std::vector<Accounts> variants = notOwnedCars(restart);
    // The restart without a car covers the case of no skin left to give.
    variants.push_back(restart);
    tap("seventh day", std::move(variants));
  }
  const auto& shop = seen_.shop;
  if (shop.onTop && !shop.picking && shop.canBuy && shop.price)
    tap("shop purchase", notOwnedCars({{"coins", -*shop.price}}));
  const auto& house = seen_.house;
  // Everything below belongs to the house screen, so taps of other screens must be added above
  // this return.
  if (!house.onTop) return;
  for (const auto& tip : house.tips)
    if (tip.ready && tip.profit) tap("house income", {{{"coins", *tip.profit}}});
  const char* rows[] = {"stage", "annex"};
  const char* paths[] = {"house stage", "house annex"};
  // Slot 0 raises the stage and slot 1 the annex of the house shown; each costs its price and
  // brings experience. A slot without a price or experience offers nothing.
  for (size_t slot = 0; slot < 2 && slot < house.prices.size(); ++slot) {
    if (!house.prices[slot] || !house.experiences[slot]) continue;
    tap(paths[slot], {{{"coins", -*house.prices[slot]},
                       {"experience", *house.experiences[slot]},
                       {Account(rows[slot], house.shown), 1.0}}});
  }
}

// Offers the bar's step and its emptying as two variants of one optional event, as neither is tied
// to a known frame. It is no tap, so it can share a frame with one.
void MonkeyLedger::AddSkinBar(const MonkeySight& shown, double now,
                              std::vector<Event>& events) const {
  const double bar = Held("skin bar");
  std::vector<Accounts> variants;
  if (now <= barStepUntil_) {
    // The bar ends at 1: if a step were 0.1, a bar at 0.95 would move by only 0.05.
    const double step = std::min<double>(WinPage::kBarStep, 1.0 - bar);
    if (step > 0.0) variants.push_back({{"skin bar", step}});
  }
  // A full bar empties as it turns into the theme offer.
  if (shown.win.offersTheme && bar > 0.0) variants.push_back({{"skin bar", -bar}});
  if (!variants.empty()) events.push_back({"skin bar", std::move(variants), false});
}

// Returns empty when the events explain the change, or else the message to report. Task entries
// are sorted out first because no event carries their progress; both arguments are copies, so
// trimming the change does not touch the caller's.
std::string MonkeyLedger::Reconcile(Accounts change, std::vector<Event> events, double now) {
  const bool settling = now - launchedAt_ <= kLaunchSettles;
  const bool winEntered = std::any_of(events.begin(), events.end(),
                                      [](const Event& e) { return e.path == "win screen reward"; });
  // Task counts move with a won level's win screen, or restart with the day at launch.
  for (auto it = change.begin(); it != change.end();) {
    const bool task = StartsWith(it->first, "task ");
    const bool count = task && it->first.ends_with(" progress");
    // Progress may move only at a win or just after launch. A "collected" mark that rises stays in
    // the change and needs its task reward event; one that falls is accepted only while the launch
    // settles.
    if (count && !winEntered && !settling) return it->first + " changed with no win screen entered";
    if (count || (task && settling && it->second < 0.0))
      it = change.erase(it);
    else
      ++it;
  }
  const auto chosen = Explain(change, events);
  if (!chosen) {
    // Lists what was on offer, showing the first variant of each event, or "?" for one without
    // any, such as a shop purchase with all cars owned.
    std::string offered;
    for (const Event& event : events)
      offered += (offered.empty() ? "" : "; ") + event.path + ": " +
                 (event.variants.empty() ? "?" : Describe(event.variants.front())) +
                 (event.variants.size() > 1 ? " or another" : "") +
                 (event.required ? "" : " (if tapped)");
    return "the books changed by " + Describe(change) +
           ", which no event the player was shown explains (events: " +
           (offered.empty() ? "none" : offered) + ")";
  }
  for (size_t i = 0; i < events.size(); ++i) {
    if ((*chosen)[i] < 0) continue;
    const Accounts& paid = events[i].variants[(*chosen)[i]];
    // A prize that changed nothing, such as an owned car from a chest opened without a key, is not
    // counted as a checked payment.
    if (IsZero(paid)) continue;
    ++paid_[events[i].path];
    amountsChecked_ += static_cast<long>(paid.size());
    // One step of the bar per entry.
    if (events[i].path == "skin bar" && paid.begin()->second > 0.0) barStepUntil_ = -1.0;
  }
  return {};
}

// Must see each frame in turn, since it compares with the one before. Returns empty while all
// fits, or a message on what broke.
std::string MonkeyLedger::AfterFrame(const std::vector<std::string>& lines,
                                     const ScriptedHost& host, double now) {
  if (!GameManager::Instance) return {};
  const Accounts books = Books(GameManager::Instance->data, GameManager::Instance->houseData);
  const MonkeySight shown = MonkeySight::Now();
  std::string broken;
  if (!books_) {
    books_ = books;
  } else if (relaunched_) {
    // Started again on the save files: everything paid before must have been saved.
    relaunched_ = false;
    Accounts change = Difference(*books_, books);
    // Tasks may restart with the day at launch, so they are left out; anything else must match.
    // 500 coins before and 450 after are reported as coins -50.
    std::erase_if(change, [](const auto& entry) { return StartsWith(entry.first, "task "); });
    if (!change.empty())
      broken = "started again on its save files, the game's books differ by " + Describe(change) +
               " from what it had paid: a payment was not saved";
    std::vector<Event> none;
    // The calls of the launch are read so that they do not count for the next frame; their events
    // are dropped, but a video asked for is still remembered.
    ReadHost(host, none);
  } else {
    std::vector<Event> events = std::move(answered_);
    answered_.clear();
    ReadHost(host, events);
    ReadEntries(lines, shown, now, events);
    ReadChests(shown, events);
    AddTaps(events);
    AddSkinBar(shown, now, events);
    // Reconcile is also needed when nothing changed but a required event is present: that is how a
    // promised payment that never came is noticed.
    const Accounts change = Difference(*books_, books);
    if (!unreadable_.empty())
      broken = unreadable_;
    else if (!change.empty() ||
             std::any_of(events.begin(), events.end(), [](const Event& e) { return e.required; }))
      broken = Reconcile(change, std::move(events), now);
    if (now > barStepUntil_) barStepUntil_ = -1.0;
  }
  // Taken over even after a mismatch, so one wrong payment is reported once and the next frame is
  // judged by itself.
  books_ = books;
  seen_ = shown;
  return broken;
}
