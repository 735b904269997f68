/*
 * Fills a MonkeySight from the widgets of pages the UI manager already holds. Now starts from a
 * default sight and hands each part to one reader; a reader that gets no page leaves the defaults
 * standing. Captions go through Number and sprite paths through PictureNumber, so an amount that
 * cannot be read stays empty instead of turning into zero. No state is kept between calls, and a
 * sight holds plain values, except for the top panel's address.
 */
#include "game/bot/MonkeySight.h"

#include <cctype>

#include "engine/base/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayData.h"
#include "game/meta/HouseManager.h"
#include "game/meta/HousePage.h"
#include "game/meta/HouseTip.h"
#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/meta/SignPanle.h"
#include "game/play/HomePage.h"
#include "game/screens/ChestItem.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/SkinPage.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kDrawerRows = 7;
// Rows 0 and 1 announce their experience as a number; from this slot on ReadHouse takes it from
// the house configuration.
constexpr int kFirstSideRow = 2;

template <class P>
P* Pooled(UIPanelType type) {
  // Only panels already made: reading must not create one.
  if (!UIManager::Instance) return nullptr;
  // The stack is searched before the pool, so a page in use wins over a pooled one. The cast
  // passes over panels of other types.
  for (const auto& panel : UIManager::Instance->mPanelStack)
    if (auto* found = dynamic_cast<P*>(panel.get())) return found;
  return dynamic_cast<P*>(UIManager::Instance->PooledPanel(type));
}

std::optional<int> NumberOf(const engine::Text* text) {
  return text ? MonkeySight::Number(text->text) : std::nullopt;
}

std::optional<int> PictureOf(const engine::Image* image, const std::string& folder) {
  // An image without a sprite announces nothing, so it reads as none and not as picture 0.
  if (!image || !image->sprite) return std::nullopt;
  return MonkeySight::PictureNumber(image->sprite->path, folder);
}

// The caption under a control, as the control shows it.
const engine::Text* CaptionOf(const engine::Ref<engine::Button>& control) {
  return control ? control->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

bool OnTop(const BasePanel* panel) {
  return panel && UIManager::Instance && UIManager::Instance->TopPanel() == panel;
}

// Unlike OnTop, this also holds for a panel that others cover. The win, skin and treasure readers
// use it; the sign-in, shop and house readers ask for OnTop.
bool Stacked(const BasePanel* panel) {
  return panel && UIManager::Instance && UIManager::Instance->IsOnStack(*panel);
}

void ReadWin(MonkeySight::Win& sight) {
  WinPage* win = Pooled<WinPage>(UIPanelType::WIN_PAGE);
  if (!win) return;
  // A page can be found in the pool while off the stack, so being found is not enough to count as
  // shown.
  sight.shown = win->IsShown() && Stacked(win);
  sight.leaving = win->IsClosing();
  sight.reward = NumberOf(win->coinText.get());
  // The child count is checked first because the caption is looked up below the button's first
  // child.
  if (win->adButton && win->adButton->gameObject().ChildCount() > 0)
    sight.videoOffer =
        NumberOf(win->adButton->gameObject().Child(0)->GetComponentInChildren<engine::Text>(true));
  sight.offersTheme = win->IsFull();
  sight.theme = PictureOf(
      ScreenWidgets::Find<engine::Image>(win->skin.get(), "BlackMask/Mask/fullSkin"), "Theme/");
  if (win->skinProgress) sight.bar = win->skinProgress->fillAmount;
  // Rewards and ticks are pushed together, so index k means the same row in both lists. A missing
  // task list gives two empty ones.
  for (size_t k = 0; win->Task && k < win->Task->ChildCount() && k < PlayData::kTaskCount; ++k) {
    engine::GameObject* row = win->Task->Child(k);
    sight.taskRewards.push_back(NumberOf(ScreenWidgets::Find<engine::Text>(row, "Coin/Text")));
    // A row without a tick object counts as not ticked.
    engine::GameObject* tick = row->Find("Gou");
    sight.taskTicked.push_back(tick && tick->activeSelf());
  }
}

void ReadSkin(MonkeySight::Skin& sight) {
  SkinPage* skin = Pooled<SkinPage>(UIPanelType::SKIN_PAGE);
  if (!skin) return;
  sight.shown = skin->IsShown() && Stacked(skin);
  sight.offering = skin->IsOffering();
  sight.granted = skin->IsClosing();
  sight.car = PictureOf(skin->skin.get(), "CarImage/");
  // The box being active tells that coins are paid instead of a car; the figure alone would not,
  // as its text is read either way.
  engine::GameObject* coins = skin->gameObject().Find("CoinBox");
  sight.paysCoins = coins && coins->activeSelf();
  sight.coins = NumberOf(ScreenWidgets::Find<engine::Text>(&skin->gameObject(), "CoinBox/Text"));
}

void ReadTreasure(MonkeySight::Treasure& sight) {
  TreasurePage* treasure = Pooled<TreasurePage>(UIPanelType::TREASURE_PAGE);
  if (!treasure) return;
  sight.onStack = Stacked(treasure);
  if (sight.onStack) {
    const auto& stack = UIManager::Instance->mPanelStack;
    // Turns true at the treasure page, so only a win page later in the stack counts. Home,
    // treasure, win gives underWin; win, treasure does not.
    bool above = false;
    for (const auto& panel : stack) {
      if (panel.get() == treasure) above = true;
      if (above && dynamic_cast<WinPage*>(panel.get())) sight.underWin = true;
    }
  }
  sight.doubleOffered = treasure->doubleBtn && treasure->doubleBtn->gameObject().activeSelf() &&
                        treasure->doubleBtn->interactable;
  for (const auto& item : treasure->chestItem) {
    MonkeySight::Chest chest;
    // A missing item still adds a default chest, which keeps the index in the sight equal to the
    // index in chestItem.
    if (item) {
      chest.opened = item->coinBox && item->coinBox->activeSelf();
      // The special prize is tested first, so a chest reports a car or coins but not both.
      if (item->special && item->special->activeSelf())
        chest.car = PictureOf(item->specialImage.get(), "CarImage/");
      else if (item->cointext && item->cointext->gameObject().activeSelf())
        chest.coins = NumberOf(item->cointext.get());
    }
    sight.chests.push_back(chest);
  }
}

void ReadSign(MonkeySight::Sign& sight) {
  if (SignPanle* popup = Pooled<SignPanle>(UIPanelType::SIGN_PANEL)) {
    sight.popupOnTop = OnTop(popup) && popup->IsShown();
    // The popup counts days from 1 and the sight from 0: a text with a 3 gives day 2. Without a
    // number the day stays empty.
    if (const auto day = NumberOf(popup->dayText.get())) sight.day = *day - 1;
    sight.coins = NumberOf(popup->coinNum.get());
    sight.videoFactor = NumberOf(CaptionOf(popup->adGetBtn));
  }
  if (SignPage* calendar = Pooled<SignPage>(UIPanelType::SIGN_PAGE)) {
    sight.calendarOnTop = OnTop(calendar) && calendar->IsShown();
    sight.seventhClaimable = calendar->ShowsClaimable(SignPage::kSeventhDay);
  }
}

void ReadShop(MonkeySight::Shop& sight) {
  ShopPage* shop = Pooled<ShopPage>(UIPanelType::SHOP_PAGE);
  if (!shop) return;
  sight.onTop = OnTop(shop) && shop->IsShown();
  sight.picking = shop->IsPicking();
  sight.canBuy = shop->CanBuy();
  sight.price = NumberOf(CaptionOf(shop->buyBtn));
  sight.videoCoins = NumberOf(CaptionOf(shop->ADBtn));
}

void ReadHouse(MonkeySight::House& sight) {
  HousePage* house = Pooled<HousePage>(UIPanelType::HOUSE_PAGE);
  if (!house) return;
  sight.onTop = OnTop(house) && house->IsShown();
  sight.shown = house->nowHouse;
  // Tips follow the order of the children, one entry each, even where the profit cannot be read.
  for (size_t i = 0; house->tipTrans && i < house->tipTrans->ChildCount(); ++i) {
    const HouseTip tip(*house->tipTrans->Child(i));
    sight.tips.push_back({tip.IsReady(), NumberOf(tip.ProfitLabel())});
  }
  const auto& config = house->Config().dataArray;
  // Each slot adds exactly one price and one experience, if need be an empty one, so both lists
  // can be indexed by slot.
  for (int slot = 0; slot < kDrawerRows; ++slot) {
    sight.prices.push_back(NumberOf(house->ShownPrice(slot)));
    const engine::Text* experience = house->ShownExperience(slot);
    // A side item's row shows only the word for experience, not the amount: the item's own
    // entry in the house configuration gives it.
    if (slot < kFirstSideRow || !experience)
      sight.experiences.push_back(NumberOf(experience));
    else if (sight.shown >= 0 && sight.shown < static_cast<int>(config.size()))
      sight.experiences.push_back(config[sight.shown].GetOther(slot).experience);
    else
      sight.experiences.push_back(std::nullopt);
  }
}

}  // namespace

std::optional<int> MonkeySight::Number(const std::string& text) {
  // Skips to the first digit. The cast is needed because isdigit is undefined for negative values,
  // which the bytes of non-ASCII captions can be where char is signed.
  size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == text.size()) return std::nullopt;
  long value = 0;
  // Stops at the first non-digit, so "3/5" reads as 3. A sign in front was skipped before, so
  // "-50" reads as 50.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > 1'000'000'000) return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<int> MonkeySight::PictureNumber(const std::string& path, const std::string& folder) {
  // The folder may stand anywhere in the path, and letters may come before the number:
  // "Theme/bg12" with "Theme/" gives 12.
  const size_t at = path.find(folder);
  if (at == std::string::npos) return std::nullopt;
  return Number(path.substr(at + folder.size()));
}

MonkeySight MonkeySight::Now() {
  MonkeySight sight;
  // Before the UI exists the sight is all defaults: nothing shown, nothing offered.
  if (!UIManager::Instance) return sight;
  sight.top = UIManager::Instance->TopPanel();
  if (HomePage* home = Pooled<HomePage>(UIPanelType::HOME_PAGE)) {
    sight.inLevel = Stacked(home);
    sight.levelWon = HomePage::LevelIsWon();
  }
  ReadWin(sight.win);
  ReadSkin(sight.skin);
  ReadTreasure(sight.treasure);
  ReadSign(sight.sign);
  ReadShop(sight.shop);
  ReadHouse(sight.house);
  return sight;
}
