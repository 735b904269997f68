#include "game/core/GameManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/bridge/AdControl.h"
#include "game/core/AudioManager.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseManager.h"
#include "game/screens/AlertPanel.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UiText.h"

namespace {

// Hours between a file's last write and now, on the file system's own clock.
std::optional<double> HoursSinceWritten(const std::filesystem::path& file) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  const auto age = std::filesystem::file_time_type::clock::now() - written;
  return std::chrono::duration<double, std::ratio<3600>>(age).count();
}

SaveStore::LogSink EngineLogSink() {
  return [](SaveStore::LogLevel level, const std::string& message) {
    switch (level) {
      case SaveStore::LogLevel::Error:
        engine::Log::Error(message);
        break;
      case SaveStore::LogLevel::Warning:
        engine::Log::Warning(message);
        break;
      default:
        engine::Log::Info(message);
    }
  };
}

}  // namespace

void GameManager::DeclareFields(engine::FieldSet& fields) {
  fields.Add("carColors", carColors);
}

GameManager::GameManager() {
  // The progress saves itself through its owner the moment a property changes.
  data.OnChange([this] { SaveData(); });
}

void GameManager::Awake() {
  Instance = this;
  HouseManager = ::HouseManager::Load(scene().System<engine::Resources>());
  engine::Application& app = scene().application();
  saveStore = SaveStore(app.persistentDataPath, EngineLogSink(), {}, [&app] {
    if (app.dataFolderWritten) app.dataFolderWritten();
  });
  saveStore.SetHouseCheck(HouseProblem);
  LoadData();
  if (!saveStore.Folder().empty()) pendingNotice_ = saveStore.SavingBlocked();
  onSaveProblem = [this] {
    pendingNotice_ = saveStore.LastSaveProblem();
    StartRoutine(NoticeNextFrame(), "SaveNotice");
  };
  mainCamera = scene().MainCamera();
  // Only one touch is tracked by the whole game.
  scene().input().multiTouchEnabled = false;
  AdControl::ShowSplash();
  AdControl::ShowBanner();
}

void GameManager::Start() {
  StartRoutine(StartLevel(), "StartLevel");
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::Routine GameManager::StartLevel() {
  // One frame later every scene service has woken and started.
  co_await engine::NextFrame{};
  LoadLevel();
  if (UIRoot::Instance) UIRoot::Instance->OnInit();
  if (!pendingNotice_.empty()) ShowSaveProblem(std::exchange(pendingNotice_, {}));
}

engine::Routine GameManager::NoticeNextFrame() {
  // A save fails inside whatever changed the progress; the notice waits until that is done.
  co_await engine::NextFrame{};
  if (!pendingNotice_.empty()) ShowSaveProblem(std::exchange(pendingNotice_, {}));
}

std::string GameManager::HouseProblem(const HouseData& houses) {
  if (!HouseManager) return {};
  for (std::size_t i = 0; i < houses.hDatas.size() && i < HouseManager->dataArray.size(); ++i) {
    const House& house = HouseManager->dataArray[i];
    // Without a usable configuration nothing can be checked, and nothing is thrown away.
    if (house.bulidsList.empty()) continue;
    if (houses.hDatas[i].houseTwoNum >= house.TwoCount()) {
      return "house " + std::to_string(i) + " has annex stage " +
             std::to_string(houses.hDatas[i].houseTwoNum) + " of the " +
             std::to_string(house.TwoCount()) + " it offers";
    }
    if (static_cast<int>(houses.hDatas[i].otherNum.size()) < house.OtherCount()) {
      return "house " + std::to_string(i) + " has room for " +
             std::to_string(houses.hDatas[i].otherNum.size()) + " side items of its " +
             std::to_string(house.OtherCount());
    }
  }
  return {};
}

void GameManager::ShowSaveProblem(const std::string& reason) {
  if (std::find(reasonsShown_.begin(), reasonsShown_.end(), reason) != reasonsShown_.end()) return;
  reasonsShown_.push_back(reason);
  engine::GameObject* canvas = scene().FindObject("Canvas");
  auto notice = scene().System<engine::Resources>().LoadTemplate("UI/Panel/AlertPanel");
  if (!canvas || !notice) return;
  if (notice_) scene().Destroy(*notice_);
  engine::GameObject* object = notice->Instantiate(scene(), canvas, true);
  auto* alert = object ? object->GetComponent<AlertPanel>() : nullptr;
  if (!alert) return;
  notice_ = object;
  // Not a panel of the stack: both controls just close the notice.
  auto close = [this] {
    if (notice_) scene().Destroy(*notice_);
  };
  // The log has the whole story with paths; the player gets the system's own words for it.
  const std::size_t colon = reason.rfind(": ");
  const std::string shortReason = colon == std::string::npos ? reason : reason.substr(colon + 2);
  alert->ShowAlert(close, UiText::Get(scene(), "save.cannotSave", {shortReason}));
  if (alert->cancelButton) {
    alert->cancelButton->onClick.RemoveAllListeners();
    alert->cancelButton->onClick.AddListener(close);
  }
  StartRoutine(KeepNoticeOnTop(), "KeepNoticeOnTop");
}

AlertPanel* GameManager::SaveNotice() const {
  return notice_ ? notice_->GetComponent<AlertPanel>() : nullptr;
}

engine::Routine GameManager::KeepNoticeOnTop() {
  // Screens opened after it (the sign-in page on a new day) would otherwise cover it.
  while (notice_) {
    notice_->SetAsLastSibling();
    co_await engine::NextFrame{};
  }
}

int GameManager::LevelImageNumber(int level) {
  int n = level % kLevelImages;
  if (level > kLevelImages - 1) n += 1;
  return n;
}

void GameManager::LoadLevel() {
  if (!LoadScene::Instance) return;
  // An image that cannot be built, or builds a lot without cars, would leave the player before
  // a lot that can never be won: the next image that can be played is built instead. The level
  // number stays what play made it.
  const int first = LevelImageNumber(data.Level());
  for (int tried = 0; tried < kLevelImages; ++tried) {
    const int image = (first - 1 + tried) % kLevelImages + 1;
    const std::string path = "Level/" + std::to_string(image);
    auto texture = scene().System<engine::Resources>().LoadTexture(path);
    if (LoadScene::Instance->LoadLevel(texture) && !LoadScene::Instance->cars.empty()) {
      if (tried > 0) {
        engine::Log::Warning("GameManager: level " + std::to_string(data.Level()) +
                             " is played on " + path + ", the first image from Level/" +
                             std::to_string(first) + " on that can be played");
      }
      return;
    }
    engine::Log::Error("GameManager: " + path + " cannot be played; trying the next image");
  }
  engine::Log::Error("GameManager: no level image can be played; the lot stays empty");
}

void GameManager::ButtonAddSound(engine::GameObject& thisT) {
  // One listener shared by every button, as the sound is the same for all.
  static const std::function<void()> clickSound = [] {
    if (AudioManager::Instance) AudioManager::Instance->PlaySourceEffect(SoundType::OnButtonClick);
  };
  for (engine::Button* button : thisT.GetComponentsInChildren<engine::Button>(false))
    button->onClick.AddListener(clickSound);
}

int GameManager::GetShopMoney() const {
  int money = 500;
  const auto& cars = data.Cars();
  for (size_t i = 1; i < cars.size(); ++i)
    if (cars[i]) money += 50;
  return money;
}

void GameManager::LoadData() {
  // Read before loading: loading may finish an interrupted save and write the file anew.
  saveAgeHours_ = saveStore.Folder().empty()
                      ? std::nullopt
                      : HoursSinceWritten(saveStore.Folder() / SaveStore::kPlayDataFile);
  saveStore.LoadData(data, houseData);
}
