#pragma once

#include "game/bridge/Singleton.h"

// Ad networks that the host reaches on our behalf; the game itself talks to none of them, so
// these only hold the places where a network could be wired in.
class AdManager : public Util::Singleton<AdManager> {
 public:
  bool isReadyRwAd() const { return false; }
  bool isReadyIntAd() const { return false; }
};

class AdmManager : public Util::Singleton<AdmManager> {};

class FbManager : public Util::Singleton<FbManager> {};
