#pragma once

#include <string>
#include <vector>

// The lots the screen tests play, drawn as ScreenScenario reads them.
namespace lots {

// One Z car, free to go up.
inline const std::vector<std::string> kOneCar = {
    "#......#",  //
    "........",  //
    "...AA...",  //
    "...AA...",  //
    "...AA...",  //
    "........",  //
    "#......#",
};

// Six Z cars abreast, each free to go up, and a seventh below the westmost one: flicked
// first it bumps into the car above; flicked last it follows it out without a bump.
inline const std::vector<std::string> kSevenCars = {
    "#..............#",  //
    "................",  //
    ".AABBCCDDEEFF...",  //
    ".AABBCCDDEEFF...",  //
    ".AABBCCDDEEFF...",  //
    "................",  //
    ".GG.............",  //
    ".GG.............",  //
    ".GG.............",  //
    "................",  //
    "#..............#",
};

// A (an X car) stands west of the pedestrian's walk, which crosses its lane; B (a Z car) in
// the north-east is free to go up.
inline const std::vector<std::string> kCrossing = {
    "#...........#",  //
    "..........BB.",  //
    "......*...BB.",  //
    "......*...BB.",  //
    "AAA...*......",  //
    "AAA...*......",  //
    "......*......",  //
    "......*......",  //
    "#...........#",
};

}  // namespace lots
