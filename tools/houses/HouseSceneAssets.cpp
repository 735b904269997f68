/*
 * Turns the house designs and their economy into the files of the house scene. WriteHouseAssets
 * first checks that the two fit together and writes nothing if they don't. Then one HouseWriter
 * per house writes the models' templates and pictures and builds the house root that refers to
 * them, and the shared pieces, the boot template and the configuration follow. The files refer to
 * each other by path, so a path changed in one place must change wherever it is named.
 */
#include "HouseSceneAssets.h"

#include "PictureRenderer.h"
#include "TemplateJson.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kPictureSize = 160;
constexpr int kStageCount = 5;
// The tap target of a house covers its plot: the building, the annex and the side items.
const glm::vec3 kTapCentre{0.0f, 3.0f, 0.3f};
// With the centre at y 3 the box stands on the ground. It is 12.4 wide and the houses are about
// 13.33 apart, so neighbouring boxes leave a gap of about 0.93 and a tap hits one house at most.
const glm::vec3 kTapSize{12.4f, 6.0f, 9.6f};
// The camera rig: the house camera looks at the houses from the front, a little from above.
const glm::vec3 kCameraPosition{layout::kHouseX.front(), 18.0f, -30.5f};
// From a height of 18, a downward tilt of 32 degrees meets the ground about 28.8 ahead, near z
// -1.7, just before the houses' centres.
const glm::vec3 kCameraRotation{32.0f, 0.0f, 0.0f};
const glm::vec4 kSky{0.62f, 0.84f, 0.96f, 1.0f};
// The sun of the house scene shines from behind the camera's right shoulder, so the fronts
// and the east sides of the houses are lit. The renderer finds it by this name.
const glm::vec3 kSunRotation{50.0f, -30.0f, 0.0f};

// House 1 and "Stage2" give "House/1/Stage2". Both the written file and the node that refers to it
// use this.
std::string ModelPath(int house, const std::string& name) {
  return "House/" + std::to_string(house) + "/" + name;
}

// Also handed to ConfigJson as its callback, so the configuration names the same pictures that
// HouseWriter writes.
std::string PicturePathOf(int house, const std::string& kind, int index) {
  return "House/Picture/" + std::to_string(house) + "/" + kind + std::to_string(index);
}

// Returns an empty string when the design fits its economy, otherwise a message about the first
// mismatch found, in the order stages, annex, side items.
std::string Check(const HouseDesign& design, const HouseEconomy& economy, int house) {
  auto mismatch = [&](const char* what, size_t models, size_t entries) {
    return "house " + std::to_string(house) + " (" + design.title + ") has " +
           std::to_string(models) + " " + what + " models but " + std::to_string(entries) +
           " in its economy";
  };
  // Both sides must have exactly five stages; being equal in number is not enough.
  if (design.stages.size() != kStageCount || economy.stages.size() != kStageCount)
    return mismatch("stage", design.stages.size(), economy.stages.size());
  if (design.annex.size() != economy.annex.size())
    return mismatch("annex", design.annex.size(), economy.annex.size());
  if (design.sideItems.size() != economy.sideItems.size())
    return mismatch("side-item", design.sideItems.size(), economy.sideItems.size());
  return {};
}

// A model placed in its house root, hidden until the saved progress shows it.
Json PlacedModel(int house, const std::string& name, const Model& model) {
  Json node = {{"template", ModelPath(house, name)}, {"name", name}, {"active", false}};
  // A zero position or rotation is left out of the node.
  if (model.position != glm::vec3(0.0f)) node["position"] = VectorJson(model.position);
  if (model.rotation != glm::vec3(0.0f)) node["rotation"] = VectorJson(model.rotation);
  return node;
}

// Writes one house. The renderer is a member, so all the pictures of a house share it. The folder
// is kept by reference and must outlive the writer.
class HouseWriter {
 public:
  HouseWriter(AssetFolder& folder, int house) : folder_(folder), house_(house) {}

  // Writes the model's template and picture and returns its node in the house root.
  Json Write(const std::string& kind, int index, Model model) {
    // The model is a copy, so giving it its final name leaves the design unchanged.
    const std::string name = kind + std::to_string(index);
    model.name = name;
    folder_.WriteJson(ModelPath(house_, name), ModelTemplate(model));
    folder_.WritePng(PicturePathOf(house_, kind, index), renderer_.Render(model));
    return PlacedModel(house_, name, model);
  }

  Json Root(const HouseDesign& design) {
    // Building these lists also writes the files, since each Write call stores a template and a
    // picture before it returns the node.
    Json stages = Json::array(), others = Json::array(), annex = Json::array();
    for (size_t k = 0; k < design.stages.size(); ++k)
      stages.push_back(Write("Stage", k, design.stages[k]));
    for (size_t k = 0; k < design.sideItems.size(); ++k)
      others.push_back(Write("Side", k, design.sideItems[k]));
    for (size_t k = 0; k < design.annex.size(); ++k)
      annex.push_back(Write("Annex", k, design.annex[k]));
    // The annex stages hang under a node "max", added after the side items, so side item k stays
    // child k of "Others".
    others.push_back({{"name", "max"}, {"children", annex}});
    return {{"name", "House" + std::to_string(house_)},
            {"components", Json::array({{{"type", "OnHouseClick"}, {"houseNum", house_}},
                                        {{"type", "BoxCollider"},
                                         {"center", VectorJson(kTapCentre)},
                                         {"size", VectorJson(kTapSize)}}})},
            {"children", Json::array({{{"name", "Stages"}, {"children", stages}},
                                      {{"name", "Others"}, {"children", others}},
                                      {{"template", "House/Unbuilt"}, {"name", "Unbuilt"}}})}};
  }

 private:
  AssetFolder& folder_;
  int house_;
  PictureRenderer renderer_{kPictureSize};
};

Json CameraRig() {
  Json camera = {
      {"name", "HouseCamera"},
      {"position", VectorJson(kCameraPosition)},
      {"rotation", VectorJson(kCameraRotation)},
      {"components", Json::array({{{"type", "Camera"},
                                   {"fieldOfView", 40},
                                   {"nearClip", 0.3},
                                   {"farClip", 200},
                                   {"backgroundColor",
                                    Json::array({Tidy(kSky.r), Tidy(kSky.g), Tidy(kSky.b), 1})}},
                                  {{"type", "HouseCamra"}}})}};
  Json sun = {{"name", "Directional Light"}, {"rotation", VectorJson(kSunRotation)}};
  // Shown only while the house page is open.
  return {{"name", "SheXiangJi"}, {"active", false}, {"children", Json::array({camera, sun})}};
}

// Expects no more houses than kHouseX has entries, which WriteHouseAssets has checked. The names
// in trans follow the house numbers and match the child nodes.
Json BootTemplate(size_t houses) {
  Json children = Json::array({CameraRig(), {{"template", "House/Island"}, {"name", "Island"}}});
  Json trans = Json::array();
  for (size_t i = 0; i < houses; ++i) {
    const std::string name = "House" + std::to_string(i);
    children.push_back({{"template", "House/" + name},
                        {"name", name},
                        {"position", VectorJson({layout::kHouseX[i], 0.0f, 0.0f})}});
    trans.push_back(name);
  }
  // Hidden (scale 0) until the house page shows it.
  return {{"name", "HouseScene"},
          {"position", VectorJson({layout::kSceneX, 0.0f, layout::kSceneZ})},
          {"scale", Json::array({0, 0, 0})},
          {"components", Json::array({{{"type", "HouseScene"}, {"trans", trans}}})},
          {"children", children}};
}

}  // namespace

void WriteHouseAssets(AssetFolder& folder, const std::vector<HouseDesign>& designs,
                      const Economy& economy, std::vector<std::string>& problems) {
  // This must come first and return at once, because the code below uses one index for the
  // designs, the economies and kHouseX.
  if (designs.size() != layout::kHouseX.size() || economy.houses.size() != designs.size()) {
    problems.push_back("expected " + std::to_string(layout::kHouseX.size()) + " designs and " +
                       "economies, have " + std::to_string(designs.size()) + " and " +
                       std::to_string(economy.houses.size()));
    return;
  }
  // All houses are checked before any is written, so one run reports a problem for each house that
  // doesn't fit.
  for (size_t i = 0; i < designs.size(); ++i)
    if (std::string problem = Check(designs[i], economy.houses[i], i); !problem.empty())
      problems.push_back(problem);
  // The list belongs to the caller, so a problem already in it also stops the writing.
  if (!problems.empty()) return;

  for (size_t i = 0; i < designs.size(); ++i) {
    HouseWriter writer(folder, static_cast<int>(i));
    // Root runs before WriteJson is entered, so the models' files are written ahead of the root
    // that names them.
    folder.WriteJson("House/House" + std::to_string(i), writer.Root(designs[i]));
  }
  // The house roots and the boot template refer to these two paths.
  folder.WriteJson("House/Unbuilt", ModelTemplate(UnbuiltMarker()));
  folder.WriteJson("House/Island", SceneryTemplate(Island(layout::kHouseX)));
  folder.WriteJson("Boot/House", BootTemplate(designs.size()));
  folder.WriteJson("Config/House", ConfigJson(economy, PicturePathOf));
}
