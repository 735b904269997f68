#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AssetFile.h"
#include "SoundClip.h"

namespace {

// One clip per sound type, in the order of the type's values.
const std::vector<std::string> kClipNames = {
    "carOver", "buildHouse", "onButtonClick", "carDrift", "carEnginel", "carHit", "confetti",
    "carHorn", "win",        "sea",           "levelUp",  "woman",      "fail",   "collectCoin"};
const std::string kLoop = "sea";

constexpr double kFullScale = 32768.0;

double Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak / kFullScale;
}

double Rms(const std::vector<std::int16_t>& s, size_t from, size_t count) {
  double sum = 0.0;
  for (size_t i = from; i < from + count; ++i) sum += (s[i] / kFullScale) * (s[i] / kFullScale);
  return std::sqrt(sum / count);
}

class SoundAssets : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const std::string& name : kClipNames) clips_.emplace(name, SoundClip(name));
  }
  static const SoundClip& Clip(const std::string& name) { return clips_.at(name); }
  static std::map<std::string, SoundClip> clips_;
};

std::map<std::string, SoundClip> SoundAssets::clips_;

// The clips ship compressed; a WAV left beside one would still be downloaded by the web page.
TEST_F(SoundAssets, EveryClipIsAReadableMonoOggVorbisAndNothingElse) {
  for (const std::string& name : kClipNames) {
    EXPECT_TRUE(Clip(name).Ok()) << Clip(name).Error();
    EXPECT_FALSE(Clip(name).Samples().empty()) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(AssetFile::Path("Sound")))
    EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path();
}

TEST_F(SoundAssets, EffectsAreShortAndTheLoopIsLong) {
  for (const std::string& name : kClipNames) {
    float seconds = Clip(name).Seconds();
    if (name == kLoop) {
      EXPECT_GE(seconds, 4.0f) << name;
      EXPECT_LE(seconds, 8.0f) << name;
    } else {
      EXPECT_GE(seconds, 0.1f) << name;
      EXPECT_LE(seconds, 1.5f) << name;
    }
  }
}

// Clipped peaks crackle; a near-silent clip would be a broken recipe.
TEST_F(SoundAssets, LevelsAreAudibleWithHeadroomAndCentred) {
  for (const std::string& name : kClipNames) {
    const auto& s = Clip(name).Samples();
    if (s.empty()) continue;
    EXPECT_LT(Peak(s), 0.9) << name;
    EXPECT_GT(Peak(s), 0.3) << name;
    double mean = 0.0;
    for (std::int16_t v : s) mean += v / kFullScale;
    EXPECT_LT(std::abs(mean / s.size()), 0.01) << name << " has a DC offset";
  }
}

// A sound that starts or stops away from zero clicks when the player starts or cuts it.
TEST_F(SoundAssets, EffectsStartAndEndInSilence) {
  const size_t edge = 44;  // 1 ms
  for (const std::string& name : kClipNames) {
    const auto& s = Clip(name).Samples();
    if (name == kLoop || s.size() < 4 * edge) continue;
    EXPECT_LT(std::abs(s.front() / kFullScale), 0.005) << name;
    EXPECT_LT(std::abs(s.back() / kFullScale), 0.005) << name;
    EXPECT_LT(Rms(s, 0, edge), 0.02) << name << " starts abruptly";
    EXPECT_LT(Rms(s, s.size() - edge, edge), 0.02) << name << " stops abruptly";
  }
}

// Played as a loop, the step from the last sample back to the first must look like any other
// step, and the level on either side of the join must match.
TEST_F(SoundAssets, TheSeaLoopJoinsWithoutASeam) {
  const auto& s = Clip(kLoop).Samples();
  ASSERT_GT(s.size(), 44100u);
  std::vector<int> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  int typicalLargeStep = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(s.back() - s.front()), typicalLargeStep);
  const size_t window = 2205;  // 50 ms
  double before = Rms(s, s.size() - window, window);
  double after = Rms(s, 0, window);
  EXPECT_LT(std::max(before, after) / std::min(before, after), 1.5);
}

TEST_F(SoundAssets, NoTwoClipsAreTheSame) {
  for (size_t i = 0; i < kClipNames.size(); ++i) {
    for (size_t j = i + 1; j < kClipNames.size(); ++j) {
      EXPECT_NE(Clip(kClipNames[i]).Samples(), Clip(kClipNames[j]).Samples())
          << kClipNames[i] << " and " << kClipNames[j];
    }
  }
}

}  // namespace
