#include "SpriteCatalogue.h"

#include <functional>
#include <utility>
#include <vector>

#include "FacePainter.h"

namespace {

constexpr int kFacePixels = 128;

void DrawFaces(SpriteWriter& writer) {
  using Mood = FacePainter::Mood;
  const Mood happy[] = {Mood::Smile, Mood::Grin, Mood::Wink, Mood::Laugh, Mood::StarEyes};
  const Mood unhappy[] = {Mood::Angry,  Mood::Annoyed, Mood::Shocked, Mood::Crying,
                          Mood::Dizzy,  Mood::Grumpy,  Mood::Scared,  Mood::Steaming};
  int number = 1;
  for (Mood mood : happy) {
    writer.Write("Img/Good/" + std::to_string(number++), FacePainter::Draw(mood, kFacePixels));
  }
  number = 1;
  for (Mood mood : unhappy) {
    writer.Write("Img/Bad/" + std::to_string(number++), FacePainter::Draw(mood, kFacePixels));
  }
}

using Group = std::pair<const char*, std::function<void(SpriteWriter&)>>;

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"faces", DrawFaces},
  };
  return groups;
}

}  // namespace

void SpriteCatalogue::DrawAll(SpriteWriter& writer, const std::string& group) {
  for (const auto& [name, draw] : Groups()) {
    if (group.empty() || group == name) draw(writer);
  }
}

bool SpriteCatalogue::HasGroup(const std::string& group) {
  for (const auto& entry : Groups()) {
    if (group == entry.first) return true;
  }
  return false;
}

std::string SpriteCatalogue::GroupNames() {
  std::string names;
  for (const auto& entry : Groups()) names += (names.empty() ? "" : ", ") + std::string(entry.first);
  return names;
}
