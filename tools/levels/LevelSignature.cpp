#include "levels/LevelSignature.h"

#include "solver/LotText.h"

namespace levels {

std::string LevelSignature::Of(const solver::Lot& lot) {
  std::string signature;
  for (const std::string& row : solver::LotText::Format(lot, solver::LotState::Start(lot))) {
    signature += row + "/";
  }
  return signature;
}

}  // namespace levels
