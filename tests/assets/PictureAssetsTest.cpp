#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFile.h"
#include "Picture.h"

namespace {

std::vector<std::string> Numbered(const std::string& prefix, int from, int to,
                                  const std::string& suffix = "") {
  std::vector<std::string> paths;
  for (int i = from; i <= to; ++i) paths.push_back(prefix + std::to_string(i) + suffix);
  return paths;
}

std::vector<std::string> Faces() {
  std::vector<std::string> faces = Numbered("Img/Good/", 1, 5);
  for (const std::string& bad : Numbered("Img/Bad/", 1, 8)) faces.push_back(bad);
  return faces;
}

const std::vector<std::string> kScreenSprites = {"Coin",
                                                 "CoinPile",
                                                 "Key",
                                                 "KeyEmpty",
                                                 "ChestClosed",
                                                 "ChestOpen",
                                                 "Star",
                                                 "StarEmpty",
                                                 "Hand",
                                                 "Badge",
                                                 "ProgressFrame",
                                                 "ProgressFill",
                                                 "IconRestart",
                                                 "IconHint",
                                                 "IconSkip",
                                                 "IconShop",
                                                 "IconSignIn",
                                                 "IconHouse",
                                                 "IconVideo",
                                                 "IconSoundOn",
                                                 "IconSoundOff",
                                                 "IconVibrationOn",
                                                 "IconVibrationOff",
                                                 "IconClose",
                                                 "IconBack",
                                                 "IconLock",
                                                 "IconCheck",
                                                 "IconSettings",
                                                 "ButtonGreen",
                                                 "ButtonBlue",
                                                 "ButtonOrange",
                                                 "ButtonRed",
                                                 "ButtonPurple",
                                                 "ButtonYellow",
                                                 "ButtonGrey",
                                                 "RoundButtonGreen",
                                                 "RoundButtonBlue",
                                                 "RoundButtonOrange",
                                                 "RoundButtonRed",
                                                 "RoundButtonPurple",
                                                 "RoundButtonYellow",
                                                 "RoundButtonGrey"};

std::vector<std::string> ScreenSprites() {
  std::vector<std::string> sprites = kScreenSprites;
  for (const std::string& day : Numbered("SignReward", 1, 7)) sprites.push_back(day);
  return sprites;
}

std::vector<std::string> Everything() {
  std::vector<std::string> all = Faces();
  for (const std::string& car : Numbered("CarImage/", 0, 11)) all.push_back(car);
  for (int theme = 1; theme <= 9; ++theme) {
    std::string base = "Theme/" + std::to_string(theme);
    all.insert(all.end(), {base, base + "/1", base + "/2"});
  }
  for (const std::string& sprite : ScreenSprites()) all.push_back("UI/Sprites/" + sprite);
  return all;
}

bool CornersTransparent(const Picture& p) {
  int r = p.Width() - 1;
  int b = p.Height() - 1;
  return p.Alpha(0, 0) == 0 && p.Alpha(r, 0) == 0 && p.Alpha(0, b) == 0 && p.Alpha(r, b) == 0;
}

// Every pair in the list must differ by at least `least` (mean alpha-weighted change per
// channel): a guard against a picture written twice or a skin that lost its paint.
void ExpectAllDistinct(const std::vector<std::string>& paths, float least) {
  std::vector<Picture> pictures;
  for (const std::string& path : paths) pictures.emplace_back(path);
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_GT(pictures[i].DifferenceFrom(pictures[j]), least) << paths[i] << " vs " << paths[j];
    }
  }
}

TEST(PictureAssets, EveryPictureDecodesWithAlphaAtASaneSize) {
  for (const std::string& path : Everything()) {
    Picture picture(path);
    ASSERT_TRUE(picture.Ok()) << picture.Error();
    EXPECT_EQ(picture.ChannelsInFile(), 4) << path << " has no alpha channel";
    EXPECT_GE(std::min(picture.Width(), picture.Height()), 32) << path;
    EXPECT_LE(std::max(picture.Width(), picture.Height()), 512) << path;
    EXPECT_LT(AssetFile::Size(path + ".png"), 100u * 1024u) << path << " is too heavy";
    EXPECT_GT(picture.OpaqueShare(), 0.03f) << path << " is nearly empty";
  }
}

// The faces pop up small over the cars: round, cut out cleanly, and each one its own.
TEST(PictureAssets, FacesAreAntiAliasedCutOutsAndAllDifferent) {
  for (const std::string& path : Faces()) {
    Picture face(path);
    ASSERT_TRUE(face.Ok()) << face.Error();
    EXPECT_EQ(face.Width(), face.Height()) << path;
    EXPECT_TRUE(CornersTransparent(face)) << path;
    EXPECT_EQ(face.Alpha(face.Width() / 2, face.Height() / 2), 255) << path;
    EXPECT_GT(face.PartialAlphaShare(), 0.01f) << path << " has jagged edges";
  }
  ExpectAllDistinct(Faces(), 0.008f);
}

TEST(PictureAssets, CarPicturesShowTwelveDifferentSkins) {
  const std::vector<std::string> cars = Numbered("CarImage/", 0, 11);
  for (const std::string& path : cars) {
    Picture car(path);
    ASSERT_TRUE(car.Ok()) << car.Error();
    EXPECT_GT(car.Width(), car.Height()) << path;
    EXPECT_TRUE(CornersTransparent(car)) << path;
    EXPECT_GT(car.OpaqueShare(), 0.2f) << path;
    EXPECT_LT(car.OpaqueShare(), 0.8f) << path;
  }
  ExpectAllDistinct(cars, 0.015f);
}

// The card ("/2") and the offer ("/1") take the same place on the win screen; the card is the
// theme still being earned, so it is the darker of the two.
TEST(PictureAssets, ThemePicturesPairACardWithABrighterOffer) {
  for (int theme = 1; theme <= 9; ++theme) {
    std::string base = "Theme/" + std::to_string(theme);
    Picture offer(base + "/1");
    Picture card(base + "/2");
    Picture tile(base);
    ASSERT_TRUE(offer.Ok() && card.Ok() && tile.Ok()) << base;
    EXPECT_EQ(offer.Width(), card.Width()) << base;
    EXPECT_EQ(offer.Height(), card.Height()) << base;
    EXPECT_GT(offer.Width(), offer.Height()) << base;
    for (const Picture* picture : {&offer, &card, &tile}) {
      EXPECT_TRUE(CornersTransparent(*picture)) << base;
      EXPECT_EQ(picture->Alpha(picture->Width() / 2, picture->Height() / 3), 255) << base;
    }
    EXPECT_LT(card.MeanLuminance(), offer.MeanLuminance() * 0.8f) << base;
  }
  ExpectAllDistinct(Numbered("Theme/", 1, 9, "/1"), 0.05f);
}

TEST(PictureAssets, ScreenSpritesAreCutOutWithSoftEdges) {
  for (const std::string& name : ScreenSprites()) {
    Picture sprite("UI/Sprites/" + name);
    ASSERT_TRUE(sprite.Ok()) << sprite.Error();
    EXPECT_TRUE(CornersTransparent(sprite)) << name;
    EXPECT_GT(sprite.PartialAlphaShare(), 0.005f) << name << " has jagged edges";
  }
}

}  // namespace
