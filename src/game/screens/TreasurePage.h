#pragma once

#include <array>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonSounds.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Animation;
}  // namespace engine

class ChestItem;
class OpenItem;
class PlayData;

// The treasure chests (panel type TREASURE_PAGE), opened instead of the win screen when
// three keys are saved. Each key of the visit opens one of nine chests (coins, or on half of
// the visits a car on one chest); a video gives three more keys, and once all nine are open
// another video adds twice the visit's coins. Closing it puts the win screen on top.
//
// The key offer covers the chests while it is shown, so a chest is only ever opened with a
// key of the visit.
class TreasurePage : public BasePanel {
 public:
  ENGINE_COMPONENT(TreasurePage)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  static constexpr int kChestCount = 9;
  static constexpr int kKeysPerVisit = 3;
  static constexpr int kAllOwnedCoins = 150;
  static constexpr float kOpenSeconds = 1.0f;
  static constexpr float kRefusalDelay = 3.0f;
  static constexpr float kCloseSeconds = 0.7f;
  static constexpr float kExitSpeed = 1.5f;

  // The chests in index order 0 to 8.
  std::vector<engine::Ref<ChestItem>> chestItem;
  // The entrance animations, one clip each; the objects carrying them are shown on entry.
  std::vector<engine::Ref<engine::Animation>> animations;
  engine::Ref<engine::GameObject> treasureChest;
  engine::Ref<OpenItem> openItem;
  // The key offer, with its video control and the animation of its refusal control.
  engine::Ref<engine::GameObject> getKeyItem;
  engine::Ref<engine::GameObject> getKeyButton;
  engine::Ref<engine::Animation> noButtonAni;
  engine::Ref<engine::Button> doubleBtn;
  // The screen's close control.
  engine::Ref<engine::Button> closeBtn;

  // Keys left on this visit.
  int keys = kKeysPerVisit;
  // Chests opened or opening on this visit.
  int isOver = 0;
  // Chests whose prize has been paid on this visit.
  int onClickTimes = 0;

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

  void AdBtn();
  void OnAds();
  void ADDouble();
  void AdDoubleCoinSuccess();
  void BackToWinPage();
  // Opens a chest the game picks; no control of this screen asks for it.
  void OnChestOpen();
  // The key bar as the key numbered `key` (3, 2, 1) is about to be used.
  void Keys(int key);
  bool IsHaveAllCar() const;

  void ShowView();
  void HideView();
  void InitCoin();
  void InitChests(const std::vector<int>& special);
  void InitSpecial(ChestItem& chest);
  void GetGiftInfo(ChestItem& chest);
  // Starts the opening of a chosen chest.
  void StartOpening(ChestItem& chest);

  // Coins the chests have paid on this visit.
  int GetCoin() const { return getCoin; }
  // The index of this visit's skin chest, or empty.
  const std::vector<int>& SkinChest() const { return tempSpecial; }
  // The car the skin chest holds.
  int SkinIndex() const { return skinIndex; }
  const std::array<int, kChestCount>& BoxID() const { return boxID; }

 private:
  static PlayData* Data();
  void BindButtons();
  bool IsTopPanel() const;
  void PlayEntrance();
  void PlayExit();
  // Closes every chest; with keepOpening a chest still opening is left to finish (and pay).
  void ResetChests(bool keepOpening = false);
  void Choose(ChestItem& chest);
  ChestItem* PickUnchosen();
  engine::Routine LaterOpen(engine::Ref<ChestItem> item);
  engine::Routine LaterChange();
  engine::Routine Later(engine::Ref<engine::Animation> animation);
  engine::Routine LaterClose();

  int getCoin = 0;
  // The visit has been closed or its coins doubled: nothing more is paid on it.
  bool visitSettled = false;
  // The double was paid while another screen (the quit screen) covered this one: the visit
  // closes as soon as it is back on top.
  bool closeOnResume = false;
  std::array<int, 3> coinNum{};
  std::array<int, kChestCount> boxID{};
  std::vector<int> tempSpecial;
  int skinIndex = 0;
  bool buttonsBound = false;
  ButtonSounds sounds;
};
