/*
 * Turns requests to show a screen into life-cycle calls on pooled panels kept in a bottom-first
 * stack. A push either joins a queue, which Update empties from the front as templates become
 * ready, or goes straight to ShowPanel. That finds the panel through the pool, or creates it from
 * the path table that Awake loads, before it touches the stack. The list of paused panels is kept
 * apart from the stack, so a panel uncovered without a resume can still be recognised as paused.
 * Panels may be destroyed from outside, so the stack operations prune dead entries before relying
 * on the top.
 */
#include "game/ui/UIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/meta/HousePage.h"
#include "game/ui/BasePanel.h"

namespace {

constexpr const char* kPanelTablePath = "UI/UIPanelType";

// The whole table, or empty with the reason logged when the file has the wrong form.
std::optional<UIManager::UIPanelTypeJson> ParsePanelTable(const std::string& text) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    engine::Log::Error(std::string(kPanelTablePath) + ": not valid JSON");
    return std::nullopt;
  }
  // A root that is not an object gives end() here, so the test below covers a wrong root, a
  // missing member and a member of another type. It compares with end() first because end() must
  // not be dereferenced.
  const auto list = root.is_object() ? root.find("infoList") : root.end();
  if (list == root.end() || !list->is_array()) {
    engine::Log::Error(std::string(kPanelTablePath) +
                       ": expected an object with an array \"infoList\"");
    return std::nullopt;
  }
  UIManager::UIPanelTypeJson table;
  table.infoList = list->get<std::vector<UIPanelInformation>>();
  return table;
}

// The null test has to come first, as the other two dereference the panel. The component and its
// object are asked separately, and either being destroyed makes the entry dead.
bool IsLive(const engine::Ref<BasePanel>& panel) {
  return panel && !panel->IsDestroyed() && !panel->gameObject().IsDestroyed();
}

// A value outside the enum has an empty name, so 12 is logged as "panel type 12".
std::string TypeLabel(UIPanelType type) {
  const std::string_view name = UIPanelTypeName(type);
  return name.empty() ? "panel type " + std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

void UIManager::DeclareFields(engine::FieldSet& fields) {
  fields.Add("signCoin", signCoin);
  fields.AssetList("signSprites", signSprites);
}

void UIManager::Awake() {
  Instance = this;
  ReadPanelTable();
  mUIRootTransform = scene().FindObject("Canvas");
}

// A manager that woke later has already taken Instance over, and destroying the earlier one must
// not clear it.
void UIManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void UIManager::Update() {
  // The key is handled before the queue is served, so a back press also drops a push whose
  // pictures arrived this very frame.
  if (scene().input().KeyPressed(engine::Key::Back) && !InTransition()) {
    // A back press while a screen waits for its pictures gives that screen up.
    if (mWaitingPushes.empty())
      PushPanel(UIPanelType::QUIT_PAGE);
    else
      mWaitingPushes.clear();
  }
  PushWaitingPanels();
}

bool UIManager::Ready(UIPanelType type) {
  const std::string* path = PanelPath(type);
  // A type without a template has nothing to wait for; the push logs why it shows nothing.
  return !path || scene().System<engine::Resources>().TemplateReady("UI/" + *path);
}

bool UIManager::WaitForPictures(UIPanelType type, std::optional<bool> popCurrent) {
  // A ready type still queues behind earlier pushes: with A waiting, a push of ready B gives the
  // queue A, B, and B shows only after A.
  if (mWaitingPushes.empty() && Ready(type)) return false;
  mWaitingPushes.push_back({type, popCurrent});
  return true;
}

void UIManager::PushWaitingPanels() {
  while (!mWaitingPushes.empty() && Ready(mWaitingPushes.front().type)) {
    // Copied and erased before showing, because the panel's hooks run inside ShowPanel and may
    // push again, which can move the queue's storage.
    const WaitingPush push = mWaitingPushes.front();
    mWaitingPushes.erase(mWaitingPushes.begin());
    // This tests whether the flag was given, not its value: none is a plain push, true pops the
    // top panel, false empties the stack.
    if (push.popCurrent)
      ShowPanel(push.type, *push.popCurrent);
    else
      ShowPanel(push.type);
  }
}

void UIManager::ReadPanelTable() {
  // Cleared before loading, so a failed read leaves no paths rather than old ones.
  mPanelPathDictionary.clear();
  const auto text = scene().System<engine::Resources>().LoadText(kPanelTablePath);
  if (!text) return;  // the loader has logged the path
  const auto table = ParsePanelTable(text->text);
  if (!table) return;
  for (size_t i = 0; i < table->infoList.size(); ++i) {
    const UIPanelInformation& row = table->infoList[i];
    const std::string where = std::string(kPanelTablePath) + ": row " + std::to_string(i) + ": ";
    if (!row.panelType) {
      engine::Log::Warning(where + "unknown panel type '" + row.panelTypeString + "'");
    } else if (!mPanelPathDictionary.emplace(*row.panelType, row.path).second) {
      engine::Log::Warning(where + row.panelTypeString + " is listed again; the first row is kept");
    }
  }
}

const std::string* UIManager::PanelPath(UIPanelType type) const {
  const auto found = mPanelPathDictionary.find(type);
  // The pointer leads into the map and is valid only until the table is cleared.
  return found == mPanelPathDictionary.end() ? nullptr : &found->second;
}

BasePanel* UIManager::GetPanel(UIPanelType type) {
  if (const auto found = mPanelPool.find(type); found != mPanelPool.end()) {
    if (IsLive(found->second)) return found->second.get();
    mPanelPool.erase(found);
  }
  return CreatePanel(type);
}

BasePanel* UIManager::PooledPanel(UIPanelType type) const {
  const auto found = mPanelPool.find(type);
  return found == mPanelPool.end() ? nullptr : found->second.get();
}

BasePanel* UIManager::CreatePanel(UIPanelType type) {
  const std::string* path = PanelPath(type);
  if (!path) {
    engine::Log::Warning("UIManager: the panel table has no row for " + TypeLabel(type));
    return nullptr;
  }
  const std::string templatePath = "UI/" + *path;
  const auto panelTemplate = scene().System<engine::Resources>().LoadTemplate(templatePath);
  if (!panelTemplate) {
    engine::Log::Warning("UIManager: no template '" + templatePath + "' for " + TypeLabel(type));
    return nullptr;
  }
  // Awake may have run before the canvas existed, or the canvas may since have gone, so it is
  // looked up again.
  if (!mUIRootTransform) mUIRootTransform = scene().FindObject("Canvas");
  if (!mUIRootTransform) {
    engine::Log::Warning("UIManager: no \"Canvas\" object to put " + TypeLabel(type) + " under");
    return nullptr;
  }
  engine::GameObject* object = panelTemplate->Instantiate(scene(), mUIRootTransform.get(), true);
  BasePanel* panel = object ? object->GetComponent<BasePanel>() : nullptr;
  if (!panel) {
    engine::Log::Warning("UIManager: template '" + templatePath + "' carries no panel");
    if (object) scene().Destroy(*object);
    return nullptr;
  }
  // Created but not entered: hidden until the stack shows it, so its first-shown set-up
  // waits for its first entry.
  object->SetActive(false);
  // Pooled only on success, so a type that failed is tried afresh at the next request.
  mPanelPool[type] = panel;
  return panel;
}

bool UIManager::PushPanel(UIPanelType type) {
  return WaitForPictures(type, std::nullopt) || ShowPanel(type);
}

void UIManager::PushPanel(UIPanelType type, bool isPopCurrentPanel) {
  if (!WaitForPictures(type, isPopCurrentPanel)) ShowPanel(type, isPopCurrentPanel);
}

bool UIManager::ShowPanel(UIPanelType type) {
  PruneStack();
  BasePanel* panel = GetPanel(type);
  if (!panel) return false;
  if (panel == TopPanel()) {
    if (IsPaused(*panel)) Resume(*panel);
    return true;
  }
  // Pushing A on the stack A, B, C takes A out, pauses C and enters A, leaving B, C, A.
  if (IsOnStack(*panel)) RemoveFromStack(*panel);
  if (BasePanel* top = TopPanel()) Pause(*top);
  EnterOnTop(*panel);
  return true;
}

void UIManager::ShowPanel(UIPanelType type, bool isPopCurrentPanel) {
  // Checked before popping, since exited screens could not be put back if creation failed.
  if (!GetPanel(type)) return;  // nothing to show: keep the screens as they are
  if (isPopCurrentPanel)
    PopCurrentPanel();
  else
    PopAllPanel();
  // With A, B stacked, pushing A with isPopCurrentPanel exits B and finds A on top but paused, so
  // A is resumed, not entered again.
  ShowPanel(type);
}

void UIManager::EnterOnTop(BasePanel& panel) {
  ForgetPaused(panel);
  panel.OnEnter();
  panel.gameObject().SetAsLastSibling();
  mPanelStack.emplace_back(&panel);
}

bool UIManager::BackToLastPanel() {
  PruneStack();
  if (mPanelStack.size() < 2) return false;
  BasePanel* top = mPanelStack.back().get();
  // Removed before its OnExit runs, so the hook already sees the panel below as the top.
  mPanelStack.pop_back();
  Exit(*top);
  if (BasePanel* below = TopPanel()) Resume(*below);
  return true;
}

void UIManager::PopCurrentPanel() {
  PruneStack();
  if (mPanelStack.empty()) return;
  BasePanel* top = mPanelStack.back().get();
  mPanelStack.pop_back();
  Exit(*top);
}

void UIManager::PopAllPanel() {
  PruneStack();
  while (!mPanelStack.empty()) PopCurrentPanel();
}

void UIManager::RefreshDataOnSwitchScene() {
  mPanelPathDictionary.clear();
  mPanelStack.clear();
  mPausedPanels.clear();
}

void UIManager::ShowDown(int num) {
  // This may create the house page, hidden, if it was not made yet; a null result passes through
  // the cast and nothing happens.
  if (auto* housePage = dynamic_cast<HousePage*>(GetPanel(UIPanelType::HOUSE_PAGE)))
    housePage->UpdateDown(num);
}

bool UIManager::LeavePanel(BasePanel& panel) {
  PruneStack();
  if (&panel == TopPanel()) return BackToLastPanel();
  // The bottom panel stays, as BackToLastPanel never removes it.
  if (!IsOnStack(panel) || mPanelStack.front() == &panel) return false;
  // From A, B, C, leaving B gives A, C. No panel is resumed, because C still covers the rest.
  RemoveFromStack(panel);
  Exit(panel);
  return true;
}

void UIManager::ReplacePanel(BasePanel& panel, UIPanelType type) {
  PruneStack();
  if (&panel == TopPanel()) {
    PushPanel(type, true);
    return;
  }
  BasePanel* next = GetPanel(type);
  if (!next || next == &panel || !IsOnStack(panel)) return;
  if (IsOnStack(*next)) RemoveFromStack(*next);
  // Looked up after next is removed, as erasing invalidates iterators, and written before the
  // hooks run, as they may change the stack. The earlier IsOnStack check guarantees a match.
  const auto place = std::find(mPanelStack.begin(), mPanelStack.end(), &panel);
  const int drawnAt = panel.gameObject().SiblingIndex();
  *place = engine::Ref<BasePanel>(next);
  Exit(panel);
  ForgetPaused(*next);
  next->OnEnter();
  next->gameObject().SetSiblingIndex(drawnAt);
  // OnEnter makes the panel interactable, but other screens still lie above it, so it is paused at
  // once.
  Pause(*next);
}

void UIManager::ResetStackFrom(const BasePanel& from, UIPanelType type) {
  PruneStack();
  if (IsOnStack(from)) PushPanel(type, false);
}

bool UIManager::InTransition() {
  PruneStack();
  return std::any_of(mPanelStack.begin(), mPanelStack.end(),
                     [](const engine::Ref<BasePanel>& panel) { return panel->IsClosing(); });
}

void UIManager::Pause(BasePanel& panel) {
  // Listed once at most, though OnPause runs on every call.
  if (!IsPaused(panel)) mPausedPanels.push_back(&panel);
  panel.OnPause();
}

void UIManager::Resume(BasePanel& panel) {
  ForgetPaused(panel);
  panel.OnResume();
}

void UIManager::Exit(BasePanel& panel) {
  ForgetPaused(panel);
  panel.OnExit();
}

bool UIManager::IsPaused(const BasePanel& panel) const {
  return std::any_of(mPausedPanels.begin(), mPausedPanels.end(),
                     [&panel](const engine::Ref<BasePanel>& entry) { return entry == &panel; });
}

void UIManager::ForgetPaused(const BasePanel& panel) {
  // Null references are swept out along the way, so destroyed panels do not pile up in the list.
  std::erase_if(mPausedPanels, [&panel](const engine::Ref<BasePanel>& entry) {
    return !entry || entry == &panel;
  });
}

BasePanel* UIManager::TopPanel() {
  PruneStack();
  return mPanelStack.empty() ? nullptr : mPanelStack.back().get();
}

void UIManager::PruneStack() {
  // Dropped entries get no OnExit, and a panel that becomes the top this way is not resumed.
  std::erase_if(mPanelStack, [](const engine::Ref<BasePanel>& panel) { return !IsLive(panel); });
}

bool UIManager::IsOnStack(const BasePanel& panel) const {
  return std::any_of(mPanelStack.begin(), mPanelStack.end(),
                     [&panel](const engine::Ref<BasePanel>& entry) { return entry == &panel; });
}

void UIManager::RemoveFromStack(const BasePanel& panel) {
  std::erase_if(mPanelStack,
                [&panel](const engine::Ref<BasePanel>& entry) { return entry == &panel; });
}
