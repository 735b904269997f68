/*
 * Builds the JSON of animation clips that each move one property of one group. The three public
 * functions make a list of time and value pairs, pass it through Curve with the path of the group,
 * and let Clip add the name, length and wrap mode.
 */
#include "HouseDesign.h"
#include "TemplateJson.h"

namespace {

using Json = nlohmann::ordered_json;

Json Curve(const std::string& path, const char* property, const char* interpolation, Json keys) {
  return {{"path", path}, {"property", property}, {"interpolation", interpolation}, {"keys", keys}};
}

Json Clip(const char* name, float seconds, const char* wrap, Json curve) {
  return {
      {"name", name}, {"length", Tidy(seconds)}, {"wrap", wrap}, {"curves", Json::array({curve})}};
}

}  // namespace

nlohmann::ordered_json SpinClip(const std::string& path, glm::vec3 axis, float seconds) {
  // Keys a third of a turn apart, so the angles interpolate the short way round.
  Json keys = Json::array();
  // With a unit axis and 6 seconds the keys are 0, 120, 240 and 360 degrees at 0, 2, 4 and 6
  // seconds. The last pose equals the first, so the loop has no jump.
  for (int i = 0; i <= 3; ++i)
    keys.push_back(Json::array({Tidy(seconds * i / 3.0f), VectorJson(axis * (120.0f * i))}));
  return Clip("Spin", seconds, "Loop", Curve(path, "localEulerAngles", "linear", keys));
}

nlohmann::ordered_json SwingClip(const std::string& path, glm::vec3 from, glm::vec3 to,
                                 float seconds) {
  Json keys = Json::array(
      {Json::array({0.0, VectorJson(from)}), Json::array({Tidy(seconds), VectorJson(to)})});
  // PingPong plays the two keys forth and back, so a full swing takes twice the given seconds.
  return Clip("Swing", seconds, "PingPong", Curve(path, "localEulerAngles", "smooth", keys));
}

nlohmann::ordered_json BobClip(const std::string& path, glm::vec3 rest, float height,
                               float seconds) {
  // The curve sets the whole local position, so rest must be where the group was built, or it
  // jumps when the clip starts.
  Json keys =
      Json::array({Json::array({0.0, VectorJson(rest)}),
                   Json::array({Tidy(seconds), VectorJson(rest + glm::vec3(0, height, 0))})});
  return Clip("Bob", seconds, "PingPong", Curve(path, "localPosition", "smooth", keys));
}
