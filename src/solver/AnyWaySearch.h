#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/Board.h"
#include "solver/Lot.h"
#include "solver/LotState.h"
#include "solver/Solution.h"
#include "solver/StatePacker.h"
#include "solver/StateTable.h"

namespace solver {

// A depth-first search for some way to empty the lot, for lots too large for a shortest one.
// From each state it tries the flicks that take a car out before any other and follows the
// first that leads somewhere new, backing up from dead ends. It keeps only the states it has
// stood on and the path it is on, so it often finishes where the breadth-first search runs out
// of room: a lot of many independent corners needs no choice between them.
class AnyWaySearch {
 public:
  // Solved (any way out), Unsolvable (every reachable state tried) or GaveUp (the table of
  // `capacity` states filled first).
  static Solution Find(const Lot& lot, const StatePacker& packer, const LotState& from,
                       size_t capacity);

 private:
  struct Step {
    uint32_t state;    // in the table
    int nextMove = 0;  // the next flick to try from it: exits first, then the others
  };

  AnyWaySearch(const Lot& lot, const StatePacker& packer, size_t capacity);

  Solution Run(const LotState& from);
  // Puts the board in the given state of the table.
  void StandOn(uint32_t state);
  // The next flick of the top step that moves a car, or false when none is left.
  bool NextMove(Step& step, Flick& flick, SlideOutcome& outcome) const;
  std::vector<Flick> Path(const Flick& last) const;
  Solution Ended(SolveStatus status) const;

  const Lot& lot_;
  const StatePacker& packer_;
  StateTable table_;
  Board board_;
  std::vector<Step> path_;
  std::vector<Flick> flicks_;  // flicks_[k] led from path_[k] to path_[k + 1]
  std::vector<uint64_t> scratch_;
  std::vector<int> positions_;
  uint32_t standingOn_ = UINT32_MAX;
  int inLot_ = 0;
};

}  // namespace solver
