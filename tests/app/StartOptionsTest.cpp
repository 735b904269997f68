#include <gtest/gtest.h>

#include "app/StartOptions.h"

namespace unpark {
namespace {

const StartDefaults kDefaults{"/defaults/assets", "/defaults/data", "zh"};

TEST(StartOptions, TheCommandLineWinsOverEachDefault) {
  CommandLine cl;
  cl.assetsDir = "/given/assets";
  cl.dataDir = "/given/data";
  cl.language = "en";
  cl.seed = 42;
  cl.seedGiven = true;
  const engine::RuntimeOptions options = RuntimeOptionsFor(cl, kDefaults);
  EXPECT_EQ(options.assetsRoot, "/given/assets");
  EXPECT_EQ(options.dataDir, "/given/data");
  EXPECT_EQ(options.language, "en");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_TRUE(options.registerComponents) << "the game's components would be unknown";
}

TEST(StartOptions, WithoutFlagsThePlatformsDefaultsAndARandomSeed) {
  const engine::RuntimeOptions first = RuntimeOptionsFor(CommandLine{}, kDefaults);
  EXPECT_EQ(first.assetsRoot, "/defaults/assets");
  EXPECT_EQ(first.dataDir, "/defaults/data");
  EXPECT_EQ(first.language, "zh");
  EXPECT_EQ(first.sceneFile, "Main");
  // Two starts without --seed play different games (a 64-bit draw repeats with odds of 2^-64;
  // three in a row would mean the seed is fixed).
  const uint64_t second = RuntimeOptionsFor(CommandLine{}, kDefaults).seed;
  const uint64_t third = RuntimeOptionsFor(CommandLine{}, kDefaults).seed;
  EXPECT_FALSE(first.seed == second && second == third);
}

}  // namespace
}  // namespace unpark
