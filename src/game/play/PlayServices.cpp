/*
 * Static helpers through which the lot reaches the panels, the level loader and the sounds, and
 * places widgets over world points. They keep no state: the singletons are looked up on each call,
 * so a missing one turns the call into a no-op or a fallback value. A win goes through Push, and
 * on refusal to GoOnToNextLevel. For a widget over a car, ScreenPointOf comes first and its pixels
 * go into CanvasPointOf.
 */
#include "game/play/PlayServices.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"

bool PlayServices::IsHomePageOnTop() {
  if (!UIManager::Instance) return false;
  // A null top panel casts to null, so it counts as not on top.
  return dynamic_cast<HomePage*>(UIManager::Instance->TopPanel()) != nullptr;
}

void PlayServices::ShowExpression(bool win, Car& car) {
  if (!UIManager::Instance) return;
  auto* home = dynamic_cast<HomePage*>(UIManager::Instance->GetPanel(UIPanelType::HOME_PAGE));
  if (home) home->ShowExpressionImg(win, &car, engine::Vec3(0.0f));
}

bool PlayServices::Push(UIPanelType type) {
  return UIManager::Instance && UIManager::Instance->PushPanel(type);
}

void PlayServices::ShowWinPage() {
  // Without a UIManager this returns like a success; only a refused push moves on to the next
  // level.
  if (!UIManager::Instance || Push(UIPanelType::WIN_PAGE)) return;
  engine::Log::Error("PlayServices: the win screen cannot be shown; on to the next level");
  GoOnToNextLevel();
}

void PlayServices::GoOnToNextLevel() {
  if (LoadScene::Instance) LoadScene::Instance->ClaenLevel();
  if (GameManager::Instance) GameManager::Instance->LoadLevel();
  if (UIManager::Instance) UIManager::Instance->PushPanel(UIPanelType::HOME_PAGE, false);
}

void PlayServices::PlaySound(SoundType sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySourceEffect(sound);
}

engine::Vec2 PlayServices::ScreenPointOf(engine::Scene& scene, const engine::Vec3& world) {
  const engine::Camera* camera = scene.MainCamera();
  // The middle of the screen lands on the canvas centre, to within half a pixel.
  if (!camera) return scene.ScreenSize() * 0.5f;
  const engine::Vec3 point = camera->WorldToScreenPoint(world);
  return {point.x, point.y};
}

engine::Vec2 PlayServices::CanvasPointOf(engine::Scene& scene, engine::Vec2 screen) {
  const engine::Vec2 pixels = scene.ScreenSize();
  const engine::Canvas* canvas =
      UIRoot::Instance ? UIRoot::Instance->gameObject().GetComponent<engine::Canvas>() : nullptr;
  const engine::Vec2 units = canvas ? canvas->Size() : pixels;
  if (pixels.x <= 0.0f || pixels.y <= 0.0f) return engine::Vec2(0.0f);
  // The screen centre in whole pixels, as the layout of the faces and the hand expects.
  const engine::Vec2 centre(static_cast<float>(static_cast<int>(pixels.x) / 2),
                            static_cast<float>(static_cast<int>(pixels.y) / 2));
  // On 1080x1920 pixels and a 540x960 canvas, (810, 1440) gives (270, 480) * 0.5 = (135, 240).
  return (screen - centre) * units / pixels;
}
