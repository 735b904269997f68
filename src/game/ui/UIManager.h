#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/UIPanelInformation.h"
#include "game/ui/UIPanelType.h"

namespace engine {
class GameObject;
}

class BasePanel;

// The stack of screens. Pushing pauses the top panel and enters the new one over it; going
// back exits the top panel and resumes the one below. Each panel type is created once from
// the template the panel table "UI/UIPanelType" names, under the "Canvas" object, and
// reused for every later showing.
//
// A push of a panel that is already on the stack never leaves a hidden panel on top: pushed
// while it is the top panel, the push is ignored (the back key on the quit screen); pushed
// while it is further down, its entry moves to the top and the panel is entered again, so
// going back returns to the screen that was on top before. A type whose template is missing
// or carries no panel is logged and the push changes nothing.
class UIManager : public engine::Component {
 public:
  ENGINE_COMPONENT(UIManager)

  // The panel table as read from its JSON file.
  struct UIPanelTypeJson {
    std::vector<UIPanelInformation> infoList;
  };

  static inline UIManager* Instance = nullptr;

  // The panels now shown, bottom first: back() is the top panel, the one taking input.
  std::vector<engine::Ref<BasePanel>> mPanelStack;
  // The sign-in rewards of day i + 1 at index i.
  std::vector<int> signCoin;
  std::vector<std::shared_ptr<engine::Sprite>> signSprites;

  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The panel of a type, created from its template (hidden, not entered) the first time.
  // Null, with the reason logged, when the type has no usable template.
  BasePanel* GetPanel(UIPanelType type);
  void PushPanel(UIPanelType type);
  // Pops the top panel (isPopCurrentPanel) or every panel first, then pushes.
  void PushPanel(UIPanelType type, bool isPopCurrentPanel);
  // With two panels or more: exits the top one, resumes the new top and returns true.
  bool BackToLastPanel();
  // Exits and removes the top panel without resuming the one below.
  void PopCurrentPanel();
  // Exits and removes every panel, top first.
  void PopAllPanel();
  // Forgets the panel table and the stack without exiting anything.
  void RefreshDataOnSwitchScene();
  // Opens house num's drawer on the house page (a tap on a house).
  void ShowDown(int num);

  // The top panel, or null when the stack is empty.
  BasePanel* TopPanel();
  // The template path of a type, or null when the table has none.
  const std::string* PanelPath(UIPanelType type) const;

 private:
  void ReadPanelTable();
  BasePanel* CreatePanel(UIPanelType type);
  void EnterOnTop(BasePanel& panel);
  // Drops entries whose panel object has been destroyed.
  void PruneStack();
  bool IsOnStack(const BasePanel& panel) const;
  void RemoveFromStack(const BasePanel& panel);

  std::map<UIPanelType, std::string> mPanelPathDictionary;
  std::map<UIPanelType, engine::Ref<BasePanel>> mPanelPool;
  engine::Ref<engine::GameObject> mUIRootTransform;
};
