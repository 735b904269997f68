#pragma once

#include <optional>
#include <string>
#include <vector>

class BasePanel;

// What the screens show of the economy at one moment, read from the widgets the player sees
// (their texts and pictures), never from the code that pays: the amounts each screen announces
// and the offers it makes. The monkey's ledger holds every payment against it.
struct MonkeySight {
  // The first whole number in a caption ("+250", "Claim ×10", "第3天"), or none.
  static std::optional<int> Number(const std::string& text);
  // The number after `folder` in a picture's resource path ("CarImage/7" with "CarImage/").
  static std::optional<int> PictureNumber(const std::string& path, const std::string& folder);

  // Reads the screens as they are drawn now.
  static MonkeySight Now();

  const BasePanel* top = nullptr;

  // The in-level screen is in the stack; its lot has been won.
  bool inLevel = false;
  bool levelWon = false;

  // The win screen: its reward figure, the amount its video offers in all, the theme its
  // full bar offers, and each task row's reward with whether the row shows its tick.
  struct Win {
    bool shown = false, leaving = false, offersTheme = false;
    std::optional<int> reward, videoOffer, theme;
    float bar = 0.0f;
    std::vector<std::optional<int>> taskRewards;
    std::vector<bool> taskTicked;
  } win;

  // The skin reward screen: the car its video offers, or the coins it pays instead.
  struct Skin {
    bool shown = false, offering = false, granted = false, paysCoins = false;
    std::optional<int> car, coins;
  } skin;

  // The treasure chests: which are open and what each shows, and the double's offer.
  struct Chest {
    bool opened = false;
    std::optional<int> coins, car;
  };
  struct Treasure {
    bool onStack = false, underWin = false, doubleOffered = false;
    std::vector<Chest> chests;
  } treasure;

  // The sign-in popup (one day's claim) and the calendar's seventh day.
  struct Sign {
    bool popupOnTop = false, calendarOnTop = false, seventhClaimable = false;
    std::optional<int> day, coins, videoFactor;
  } sign;

  // The shop: the price of a random skin and the coins of its video.
  struct Shop {
    bool onTop = false, picking = false, canBuy = false;
    std::optional<int> price, videoCoins;
  } shop;

  // The house page: each house's income tip, and the drawer of the house shown.
  struct House {
    struct Tip {
      bool ready = false;
      std::optional<int> profit;
    };
    bool onTop = false;
    int shown = 0;
    std::vector<Tip> tips;
    // Per drawer row slot 0 to 6.
    std::vector<std::optional<int>> prices, experiences;
  } house;
};
