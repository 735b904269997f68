#pragma once

#include <map>
#include <memory>
#include <optional>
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
// going back returns to the screen that was on top before; pushed while it is the top panel
// but paused (the screen over it was popped without a resume), it is resumed. A type whose
// template is missing or carries no panel is logged and the push changes nothing.
//
// A screen that closes itself some time after the tap that asked for it (at the end of a fade
// or a slide, after a wait, on a late host answer) uses the panel's own ways out, LeavePanel,
// ReplacePanel and ResetStackFrom: each acts on that screen only, so whatever came on top of it
// meanwhile stays, and a screen no longer in the stack changes nothing. The back key does
// nothing while a stacked screen closes itself (InTransition), so the quit screen never comes
// between a screen and its own way out.
//
// A screen whose pictures have not all come yet (a browser still bringing them in behind the
// first frame; see Resources::TemplateReady) is pushed once they are there, pushes after it
// in their order, while the screens below go on being drawn and played; a back press
// meanwhile gives the waiting pushes up.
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
  // The panel of that type if it has been made, without making it.
  BasePanel* PooledPanel(UIPanelType type) const;
  // True when the panel is on top afterwards, or waits for its pictures to be; false when it
  // cannot be created (its template is missing or broken).
  bool PushPanel(UIPanelType type);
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

  // The panel's own way back: on top, as BackToLastPanel; further down, it exits and leaves
  // the stack while the screens above it stay; the bottom panel never leaves. False when
  // nothing changed.
  bool LeavePanel(BasePanel& panel);
  // The panel's own replacement: on top, as PushPanel(type, true); further down, the panel of
  // `type` is entered in its place and paused under the screens above.
  void ReplacePanel(BasePanel& panel, UIPanelType type);
  // PushPanel(type, false), only while `from` is still in the stack.
  void ResetStackFrom(const BasePanel& from, UIPanelType type);
  // Some stacked panel is closing itself (BasePanel::IsClosing).
  bool InTransition();
  bool IsOnStack(const BasePanel& panel) const;
  // A pushed screen waits for its pictures to come.
  bool WaitingForPictures() const { return !mWaitingPushes.empty(); }

  // The top panel, or null when the stack is empty.
  BasePanel* TopPanel();
  // The template path of a type, or null when the table has none.
  const std::string* PanelPath(UIPanelType type) const;

 private:
  struct WaitingPush {
    UIPanelType type;
    std::optional<bool> popCurrent;  // the two-argument push, or none
  };
  void ReadPanelTable();
  bool Ready(UIPanelType type);
  // Queues the push when the screen (or one pushed before it) still waits; true if queued.
  bool WaitForPictures(UIPanelType type, std::optional<bool> popCurrent);
  void PushWaitingPanels();
  bool ShowPanel(UIPanelType type);
  void ShowPanel(UIPanelType type, bool isPopCurrentPanel);
  BasePanel* CreatePanel(UIPanelType type);
  void EnterOnTop(BasePanel& panel);
  // Drops entries whose panel object has been destroyed.
  void PruneStack();
  void RemoveFromStack(const BasePanel& panel);
  // The life-cycle calls, keeping note of which panels the stack has paused.
  void Pause(BasePanel& panel);
  void Resume(BasePanel& panel);
  void Exit(BasePanel& panel);
  bool IsPaused(const BasePanel& panel) const;
  void ForgetPaused(const BasePanel& panel);

  std::map<UIPanelType, std::string> mPanelPathDictionary;
  std::map<UIPanelType, engine::Ref<BasePanel>> mPanelPool;
  std::vector<engine::Ref<BasePanel>> mPausedPanels;
  engine::Ref<engine::GameObject> mUIRootTransform;
  std::vector<WaitingPush> mWaitingPushes;
};
