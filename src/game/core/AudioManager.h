#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Texture.h"
#include "engine/scene/Component.h"
#include "game/core/SoundType.h"

// Plays the short sound effects and the one looped ambience through the audio players on its
// object and below. Effects also vibrate the phone when the player switched vibration on.
class AudioManager : public engine::Component {
 public:
  ENGINE_COMPONENT(AudioManager)
  void DeclareFields(engine::FieldSet& fields) override;

  static inline AudioManager* Instance = nullptr;

  // The clips indexed by SoundType, built at start.
  std::vector<std::shared_ptr<engine::AudioClip>> allClip;
  std::shared_ptr<engine::AudioClip> carOverClip;
  std::shared_ptr<engine::AudioClip> buildHouseClip;
  std::shared_ptr<engine::AudioClip> onButtonClickClip;
  std::shared_ptr<engine::AudioClip> carDriftClip;
  std::shared_ptr<engine::AudioClip> carEnginelClip;
  std::shared_ptr<engine::AudioClip> carHitClip;
  std::shared_ptr<engine::AudioClip> confettiClip;
  std::shared_ptr<engine::AudioClip> carHornClip;
  std::shared_ptr<engine::AudioClip> winClip;
  std::shared_ptr<engine::AudioClip> seaClip;
  std::shared_ptr<engine::AudioClip> levelUpClip;
  std::shared_ptr<engine::AudioClip> womanClip;
  std::shared_ptr<engine::AudioClip> failClip;
  std::shared_ptr<engine::AudioClip> collectCoinClip;
  // Player 0 also serves the loop, player 6 the drift sound.
  std::vector<engine::Ref<engine::AudioSource>> audioSources;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlaySourceEffect(SoundType soundType);
  void PlaySourceLoop(SoundType soundType);
  void StopSourceLoop();
  void PlaCarDrift();
  void StopCarDrift();

 private:
  static constexpr size_t kLoopPlayer = 0;
  static constexpr size_t kDriftPlayer = 6;
  engine::AudioSource* Player(size_t index) const;
  std::shared_ptr<engine::AudioClip> ClipOf(SoundType soundType) const;
};
