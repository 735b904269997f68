#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveStore.h"

namespace engine {
class GameObject;
}
class AlertPanel;
class HouseManager;

// Starts the game and owns the saved progress for the whole run. When created it loads the
// saves, takes the main camera and asks the host for the splash and the banner; one frame
// after it starts it builds the saved level and opens the in-level screen.
class GameManager : public engine::Component {
 public:
  ENGINE_COMPONENT(GameManager)
  GameManager();
  void DeclareFields(engine::FieldSet& fields) override;

  static inline GameManager* Instance = nullptr;
  // The running game's progress; null while no game manager is in the scene.
  static PlayData* RunningProgress() { return Instance ? &Instance->data : nullptr; }
  // The house configuration, loaded when the game manager is created.
  static inline std::shared_ptr<const ::HouseManager> HouseManager;

  PlayData data;
  HouseData houseData;
  SaveStore saveStore;
  engine::Ref<engine::Camera> mainCamera;
  // Tints from which a car skin picks a random colour.
  std::vector<engine::Color> carColors;
  // Told when a save did not reach the disk; the player hears of it once per reason.
  std::function<void()> onSaveProblem;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadData();
  // Real hours since the progress on disk was last written, as the save file's time says (when
  // it says: a browser's restored files are new, a fresh progress has none).
  std::optional<double> SaveAgeHours() const { return saveAgeHours_; }
  void SaveData() {
    if (!saveStore.SaveData(data, houseData) && onSaveProblem) onSaveProblem();
  }
  // Builds the level that the saved level number selects.
  void LoadLevel();
  // Gives every button on thisT and below that is active now a click sound.
  void ButtonAddSound(engine::GameObject& thisT);
  // The price of the shop's next random car skin: 500 and 50 per owned skin after the first.
  int GetShopMoney() const;
  // The daily reset of the tasks is done by the in-level screen.
  void InitTaskOneDay() {}

  static constexpr int kLevelImages = 105;
  // Levels 1 to 104 use images 1 to 104; from 105 on the 105 images repeat.
  static int LevelImageNumber(int level);
  // The notice that progress cannot be saved, while it is on show, or null.
  AlertPanel* SaveNotice() const;

 private:
  engine::Routine StartLevel();
  engine::Routine NoticeNextFrame();
  engine::Routine KeepNoticeOnTop();
  // What the house configuration cannot use in loaded house data, or empty.
  static std::string HouseProblem(const HouseData& houses);
  // Tells the player that progress is not being saved, and why, over whatever is shown.
  void ShowSaveProblem(const std::string& reason);

  std::string pendingNotice_;
  std::optional<double> saveAgeHours_;
  std::vector<std::string> reasonsShown_;
  engine::Ref<engine::GameObject> notice_;
};
