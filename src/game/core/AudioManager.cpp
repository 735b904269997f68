#include "game/core/AudioManager.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "game/bridge/AdControl.h"
#include "game/core/GameManager.h"

void AudioManager::DeclareFields(engine::FieldSet& fields) {
  fields.Asset("carOverClip", carOverClip);
  fields.Asset("buildHouseClip", buildHouseClip);
  fields.Asset("onButtonClickClip", onButtonClickClip);
  fields.Asset("carDriftClip", carDriftClip);
  fields.Asset("carEnginelClip", carEnginelClip);
  fields.Asset("carHitClip", carHitClip);
  fields.Asset("confettiClip", confettiClip);
  fields.Asset("carHornClip", carHornClip);
  fields.Asset("winClip", winClip);
  fields.Asset("seaClip", seaClip);
  fields.Asset("levelUpClip", levelUpClip);
  fields.Asset("womanClip", womanClip);
  fields.Asset("failClip", failClip);
  fields.Asset("collectCoinClip", collectCoinClip);
}

void AudioManager::Awake() {
  Instance = this;
  audioSources.clear();
  for (engine::AudioSource* source :
       gameObject().GetComponentsInChildren<engine::AudioSource>(false))
    audioSources.emplace_back(source);
}

void AudioManager::Start() {
  allClip = {carOverClip, buildHouseClip, onButtonClickClip, carDriftClip,   carEnginelClip,
             carHitClip,  confettiClip,   carHornClip,       winClip,        seaClip,
             levelUpClip, womanClip,      failClip,          collectCoinClip};
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::AudioSource* AudioManager::Player(size_t index) const {
  return index < audioSources.size() ? audioSources[index].get() : nullptr;
}

std::shared_ptr<engine::AudioClip> AudioManager::ClipOf(SoundType soundType) const {
  const auto index = static_cast<size_t>(soundType);
  return index < allClip.size() ? allClip[index] : nullptr;
}

void AudioManager::PlaySourceEffect(SoundType soundType) {
  const PlayData& data = GameManager::Instance->data;
  if (data.IsShock()) AdControl::Vibrate();
  if (!data.IsSound()) return;
  for (const auto& ref : audioSources) {
    engine::AudioSource* player = ref.get();
    if (!player || player->isPlaying()) continue;
    player->clip = ClipOf(soundType);
    player->Play();
    return;
  }
  // Every player is busy: the effect is dropped, not queued.
}

void AudioManager::PlaySourceLoop(SoundType soundType) {
  if (!GameManager::Instance->data.IsSound()) return;
  engine::AudioSource* player = Player(kLoopPlayer);
  if (!player) return;
  player->loop = true;
  player->playOnAwake = false;
  player->clip = ClipOf(soundType);
  player->Play();
}

void AudioManager::StopSourceLoop() {
  engine::AudioSource* player = Player(kLoopPlayer);
  if (!player) return;
  player->Stop();
  player->loop = false;
}

void AudioManager::PlaCarDrift() {
  if (engine::AudioSource* player = Player(kDriftPlayer)) player->PlayOneShot(carDriftClip);
}

void AudioManager::StopCarDrift() {
  if (engine::AudioSource* player = Player(kDriftPlayer)) player->Stop();
}
