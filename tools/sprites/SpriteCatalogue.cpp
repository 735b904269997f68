/*
 * Draws the game's pictures and hands each one to a SpriteWriter under a path without an
 * extension. The drawing functions are listed by name in one table, which the three public methods
 * share for running groups, checking a name and listing the names. Groups keep no state between
 * them, so one can be drawn alone. The paths are built here from list positions, day numbers,
 * pixel sizes and name tables, so reordering a list can change which picture a path holds.
 */
#include "SpriteCatalogue.h"

#include <functional>
#include <utility>
#include <vector>

#include "CarRenderer.h"
#include "CarSkin.h"
#include "FacePainter.h"
#include "ThemePainter.h"
#include "UiPainter.h"

namespace {

constexpr int kFacePixels = 128;

void DrawFaces(SpriteWriter& writer) {
  using Mood = FacePainter::Mood;
  // Position in these lists decides the file number, from 1 in each folder: Smile is Img/Good/1
  // and Angry is Img/Bad/1. Inserting a mood in the middle renumbers those after it, so append new
  // ones.
  const Mood happy[] = {Mood::Smile, Mood::Grin, Mood::Wink, Mood::Laugh, Mood::StarEyes};
  const Mood unhappy[] = {Mood::Angry, Mood::Annoyed, Mood::Shocked, Mood::Crying,
                          Mood::Dizzy, Mood::Grumpy,  Mood::Scared,  Mood::Steaming};
  int number = 1;
  for (Mood mood : happy) {
    writer.Write("Img/Good/" + std::to_string(number++), FacePainter::Draw(mood, kFacePixels));
  }
  number = 1;
  for (Mood mood : unhappy) {
    writer.Write("Img/Bad/" + std::to_string(number++), FacePainter::Draw(mood, kFacePixels));
  }
}

void DrawScreenSprites(SpriteWriter& writer) {
  const std::string folder = "UI/Sprites/";
  writer.Write(folder + "Coin", UiPainter::Coin());
  writer.Write(folder + "CoinPile", UiPainter::CoinPile());
  // Sign-in calendar: coins growing day by day, a present on the seventh.
  for (int day = 1; day <= 6; ++day) {
    // Days 1 to 6 differ only in the number passed to CoinHeap; the seventh is written separately
    // below.
    writer.Write(folder + "SignReward" + std::to_string(day), UiPainter::CoinHeap(day));
  }
  writer.Write(folder + "SignReward7", UiPainter::Gift());
  writer.Write(folder + "Key", UiPainter::Key(true));
  writer.Write(folder + "KeyEmpty", UiPainter::Key(false));
  writer.Write(folder + "ChestClosed", UiPainter::Chest(false));
  writer.Write(folder + "ChestOpen", UiPainter::Chest(true));
  writer.Write(folder + "Star", UiPainter::Star(true));
  writer.Write(folder + "StarEmpty", UiPainter::Star(false));
  writer.Write(folder + "Hand", UiPainter::Hand());
  writer.Write(folder + "Badge", UiPainter::Badge());
  writer.Write(folder + "ProgressFrame", UiPainter::ProgressFrame());
  writer.Write(folder + "ProgressFill", UiPainter::ProgressFill());
  // Each entry yields two sprites, so "Green" becomes ButtonGreen and RoundButtonGreen. Colours
  // are 0xRRGGBB.
  const std::pair<const char*, std::uint32_t> colours[] = {
      {"Green", 0x52c832},  {"Blue", 0x3a9cf0},   {"Orange", 0xff9a1f}, {"Red", 0xf04848},
      {"Purple", 0x9a5cf0}, {"Yellow", 0xffcc1f}, {"Grey", 0x9aa3b5},
  };
  for (const auto& [name, colour] : colours) {
    writer.Write(folder + "Button" + name, UiPainter::Button(colour));
    writer.Write(folder + "RoundButton" + name, UiPainter::RoundButton(colour));
  }
  using Icon = UiPainter::Icon;
  // The text becomes part of the file name, after "Icon", and is independent of the enum's own
  // spelling.
  const std::pair<const char*, Icon> icons[] = {
      {"Restart", Icon::Restart},
      {"Hint", Icon::Hint},
      {"Skip", Icon::Skip},
      {"Shop", Icon::Shop},
      {"SignIn", Icon::SignIn},
      {"House", Icon::House},
      {"Video", Icon::Video},
      {"SoundOn", Icon::SoundOn},
      {"SoundOff", Icon::SoundOff},
      {"VibrationOn", Icon::VibrationOn},
      {"VibrationOff", Icon::VibrationOff},
      {"Close", Icon::Close},
      {"Back", Icon::Back},
      {"Lock", Icon::Lock},
      {"Check", Icon::Check},
      {"Settings", Icon::Settings},
  };
  for (const auto& [name, icon] : icons) {
    writer.Write(folder + "Icon" + name, UiPainter::DrawIcon(icon));
  }
}

// Pictures are numbered from 0, unlike the faces and themes, because the number is the skin's
// index in CarSkin::All().
void DrawCarPictures(SpriteWriter& writer) {
  const std::vector<CarSkin>& skins = CarSkin::All();
  for (size_t i = 0; i < skins.size(); ++i) {
    Canvas picture = CarRenderer::Render(skins[i], 256, 192);
    if (skins[i].metallic) {
      // Glints sell the gold finish at thumbnail size.
      for (glm::vec3 glint :
           {glm::vec3(96, 62, 11), glm::vec3(190, 104, 8), glm::vec3(60, 118, 6)}) {
        Shape star = Shape::Star({glint.x, glint.y}, glint.z, glint.z * 0.2f, 4);
        // The glow goes down before the white star, which would otherwise be tinted by it.
        picture.Soft(star, Paint::Hex(0xfff2b0, 0.6f), 2.0f);
        picture.Fill(star, Paint::Hex(0xffffff));
      }
    }
    writer.Write("CarImage/" + std::to_string(i), picture);
  }
}

// Theme n (1 to 9) is saved theme n - 1. "Theme/n" is the shop's tile, "Theme/n/1" the picture
// offered when the theme bar is full, "Theme/n/2" the card of the theme still being earned.
void DrawThemePictures(SpriteWriter& writer) {
  for (int theme = 0; theme < ThemePainter::kThemeCount; ++theme) {
    // The same path names the tile and prefixes the two wider pictures, so theme 0 gives Theme/1,
    // Theme/1/1 and Theme/1/2.
    std::string path = "Theme/" + std::to_string(theme + 1);
    writer.Write(path, ThemePainter::Draw(theme, 200, 200));
    writer.Write(path + "/1", ThemePainter::Draw(theme, 320, 200));
    writer.Write(path + "/2", ThemePainter::DrawLocked(theme, 320, 200));
  }
}

// The desktop's icon for the game, one picture per size the icon theme asks for: the first
// skin's car on a sky-blue rounded tile, drawn at each size rather than scaled, so small icons
// stay sharp.
void DrawAppIcons(SpriteWriter& writer) {
  for (int size : {48, 64, 128, 256}) {
    // The canvas is 100 units wide at every size, so the tile's coordinates below hold for all of
    // them. Its half size of 47 leaves a margin of 3 units for the soft shadow.
    Canvas icon(size, size, 100.0f);
    const Shape tile = Shape::Box({50, 50}, {47, 47}, 20);
    icon.Soft(tile, Paint::Hex(0x1d3a66, 0.35f), 3.0f);
    icon.Fill(tile, Paint::Linear({50, 3}, {50, 97}, Paint::Hex(0x7fd3ff), Paint::Hex(0x3a8ee6)));
    // The car is sized and placed in pixels, not units, because Draw copies pixels without
    // scaling. At size 48 it is 41 by 30 pixels with its corner at (3, 9); integer division rounds
    // down throughout.
    const int carWidth = size * 86 / 100;
    const int carHeight = carWidth * 3 / 4;
    const Canvas car = CarRenderer::Render(CarSkin::All().front(), carWidth, carHeight);
    icon.Draw(car, {(size - carWidth) / 2, (size - carHeight) / 2});
    writer.Write("Icon/" + std::to_string(size), icon);
  }
}

using Group = std::pair<const char*, std::function<void(SpriteWriter&)>>;

// Built on the first call and kept for the rest of the run. Entry order is both the drawing order
// and the order of the printed names, and a new group needs only an entry here.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"faces", DrawFaces},          {"screens", DrawScreenSprites}, {"cars", DrawCarPictures},
      {"themes", DrawThemePictures}, {"icons", DrawAppIcons},
  };
  return groups;
}

}  // namespace

// An empty `group` draws everything. A name that matches nothing draws nothing and reports no
// error, so check it with HasGroup first.
void SpriteCatalogue::DrawAll(SpriteWriter& writer, const std::string& group) {
  for (const auto& [name, draw] : Groups()) {
    if (group.empty() || group == name) draw(writer);
  }
}

// The match is exact and case-sensitive. An empty name returns false here, although DrawAll takes
// it to mean all groups.
bool SpriteCatalogue::HasGroup(const std::string& group) {
  for (const auto& entry : Groups()) {
    if (group == entry.first) return true;
  }
  return false;
}

// Joins the names in table order: "faces, screens, cars, themes, icons".
std::string SpriteCatalogue::GroupNames() {
  std::string names;
  for (const auto& entry : Groups())
    names += (names.empty() ? "" : ", ") + std::string(entry.first);
  return names;
}
