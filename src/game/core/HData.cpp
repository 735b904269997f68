#include "game/core/HData.h"

#include <algorithm>

HData::HData(int h, int t, int o)
    : houseLevelNum(h), houseTwoNum(t), otherNum(static_cast<std::size_t>(std::max(o, 0)), false) {}
