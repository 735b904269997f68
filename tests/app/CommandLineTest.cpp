#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CommandLine.h"

namespace unpark {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
  const auto r = ParseCommandLine(
      {"--headless", "--frames",     "120",      "--data-dir",       "/tmp/d", "--assets",
       "/a",         "--seed",       "7",        "--autoplay",       "3",      "--size",
       "1080x1920",  "--screenshot", "shot.png", "--monkey",         "40",     "--level",
       "103",        "--fps",        "30",       "--monkey-coverage"});
  ASSERT_TRUE(r.options) << r.error;
  const CommandLine& cl = *r.options;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 120);
  EXPECT_EQ(cl.dataDir, "/tmp/d");
  EXPECT_EQ(cl.assetsDir, "/a");
  EXPECT_TRUE(cl.seedGiven);
  EXPECT_EQ(cl.seed, 7u);
  EXPECT_EQ(cl.autoplay, 3);
  EXPECT_EQ(cl.monkey, 40);
  EXPECT_TRUE(cl.monkeyCoverage);
  EXPECT_EQ(cl.startLevel, 103);
  EXPECT_EQ(cl.width, 1080);
  EXPECT_EQ(cl.height, 1920);
  EXPECT_TRUE(cl.sizeGiven);
  EXPECT_EQ(cl.screenshot, "shot.png");
  EXPECT_EQ(cl.fps, 30);
}

TEST(CommandLineTest, WithoutFlagsTheWindowFitsTheDisplayAtItsRefreshRate) {
  const auto r = ParseCommandLine({});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_FALSE(r.options->sizeGiven);
  EXPECT_EQ(r.options->fps, 0);
}

TEST(CommandLineTest, BadInputNamesTheFlag) {
  const struct {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "12x"}, "'12x'"},
      {{"--seed", "-1"}, "--seed"},
      {{"--size", "100"}, "--size"},
      {{"--size", "10x10"}, "--size"},
      {{"--autoplay", "many"}, "--autoplay"},
      {{"--monkey", "0"}, "--monkey expects a positive number of runs"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--level", "0"}, "--level expects a level number"},
      {{"--lang", "fr"}, "zh or en"},
      {{"--lang"}, "--lang needs a value"},
      {{"--fps", "0"}, "--fps expects a number of frames a second"},
      {{"--fps", "1001"}, "--fps"},
      {{"--fps", "sixty"}, "'sixty'"},
  };
  for (const auto& c : cases) {
    const auto r = ParseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.mentions;
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(CommandLineTest, RefusedOptionsOfALinkAreLeftOutWithTheirReasons) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> kept;
    std::vector<std::string> reasons;  // a part of each reason, in order
  } cases[] = {
      {{"--autoplay", "3", "--lang", "en"}, {"--autoplay", "3", "--lang", "en"}, {}},
      {{"--autoplay", "99999999999999999999", "--seed", "7"},
       {"--seed", "7"},
       {"--autoplay expects a positive number of levels, got '99999999999999999999'"}},
      {{"--lang", "de", "--frames", "0", "--verbose"},
       {"--verbose"},
       {"--lang expects", "--frames expects"}},
      {{"--seed"}, {}, {"--seed needs a value"}},
      {{"--seed", "--lang", "zh"}, {"--lang", "zh"}, {"--seed needs a value"}},
      {{"--nonsense", "--lang", "zh"}, {"--lang", "zh"}, {"unknown option '--nonsense'"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> refused;
    EXPECT_EQ(WithoutRefusedOptions(c.args, refused), c.kept) << c.args.front();
    ASSERT_EQ(refused.size(), c.reasons.size()) << c.args.front();
    for (size_t i = 0; i < refused.size(); ++i)
      EXPECT_NE(refused[i].find(c.reasons[i]), std::string::npos) << refused[i];
    EXPECT_TRUE(ParseCommandLine(WithoutRefusedOptions(c.args, refused)).options);
  }
}

TEST(CommandLineTest, DataFolderFollowsXdgThenHome) {
  setenv("XDG_DATA_HOME", "/x", 1);
  EXPECT_EQ(DefaultDataDir(), "/x/unpark");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(DefaultDataDir(), "/home/p/.local/share/unpark");
}

TEST(CommandLineTest, LanguageFlagThenLocaleChineseOnlyForChinese) {
  const auto r = ParseCommandLine({"--lang", "en", "--verbose", "--version"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->language, "en");
  EXPECT_TRUE(r.options->verbose);
  EXPECT_TRUE(r.options->version);

  const struct {
    const char* locale;
    const char* language;
  } locales[] = {{"en_GB.UTF-8", "en"},
                 {"en-US", "en"},
                 {"EN", "en"},
                 {"en@euro", "en"},
                 {"zh_CN.UTF-8", "zh"},
                 {"zh-TW", "zh"},
                 {"ZH_hk", "zh"},
                 {"zh-Hant-TW", "zh"},
                 {"zh", "zh"},
                 {"de_DE", "en"},
                 {"fr_FR.UTF-8", "en"},
                 {"es-ES", "en"},
                 {"ja_JP", "en"},
                 {"eng", "en"},
                 {"zhx", "en"},
                 {"C.UTF-8", "zh"},
                 {"C", "zh"},
                 {"POSIX", "zh"},
                 {"", "zh"}};
  for (const auto& l : locales) EXPECT_EQ(LanguageOfLocale(l.locale), l.language) << l.locale;

  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(ChooseLanguage(""), "en");
  EXPECT_EQ(ChooseLanguage("zh"), "zh");
  setenv("LC_ALL", "zh_CN.UTF-8", 1);  // LC_ALL overrides LANG
  EXPECT_EQ(ChooseLanguage(""), "zh");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(ChooseLanguage(""), "en");
  unsetenv("LC_ALL");
  unsetenv("LANG");
  EXPECT_EQ(ChooseLanguage(""), "zh");
}

}  // namespace
}  // namespace unpark
