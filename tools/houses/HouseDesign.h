#pragma once

#include <string>
#include <vector>

#include "Model.h"

// The models of one house: its five stages (one look each, all standing at the house's
// centre), its annex stages and its side items, each placed where it stands in the house.
struct HouseDesign {
  std::string title;
  std::vector<Model> stages;
  std::vector<Model> annex;
  std::vector<Model> sideItems;
};

HouseDesign CottageDesign();
HouseDesign FarmDesign();
HouseDesign CastleDesign();
HouseDesign VillaDesign();

// The four houses by house number.
std::vector<HouseDesign> AllHouseDesigns();

// Shown where nothing is built yet: a staked-out plot with a sign.
Model UnbuiltMarker();
// The island the four houses stand on, with the sea round it.
Model Island(const std::vector<float>& houseX);

// Clips in the engine's form, for the few models that move once they have popped in.
nlohmann::ordered_json SpinClip(const std::string& path, glm::vec3 axis, float seconds);
nlohmann::ordered_json SwingClip(const std::string& path, glm::vec3 from, glm::vec3 to,
                                 float seconds);
nlohmann::ordered_json BobClip(const std::string& path, glm::vec3 rest, float height,
                               float seconds);
