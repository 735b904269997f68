#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldSet.h"

namespace engine {
namespace {

Json YSelf() {
  return Json::parse(R"({"name":"YSelf","length":0.5,"wrap":"Once",
    "curves":[{"path":"Body","property":"localScale",
               "keys":[[0,[1,1,1]],[0.25,[1.1,0.9,1.1]],[0.5,[1,1,1]]]}]})");
}

TEST(AnimationClipTest, ReadsATemplateClip) {
  std::string error;
  auto clip = AnimationClip::FromJson(YSelf(), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name, "YSelf");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_EQ(clip->wrapMode, WrapMode::Once);
  ASSERT_EQ(clip->curves.size(), 1u);
  EXPECT_EQ(clip->curves[0].path(), "Body");
  EXPECT_EQ(clip->curves[0].property(), "localScale");
  EXPECT_EQ(clip->curves[0].interpolation(), Interpolation::Smooth);
  EXPECT_EQ(clip->curves[0].keys().size(), 3u);
}

TEST(AnimationClipTest, DefaultsFollowTheKeys) {
  std::string error;
  auto clip = AnimationClip::FromJson(Json::parse(R"({"name":"Blink","curves":[
      {"path":"Lamp","property":"active","keys":[[0,1],[0.4,0],[0.8,1]]}]})"),
                                      error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->length, 0.8f);  // the last key
  EXPECT_EQ(clip->wrapMode, WrapMode::Once);
  EXPECT_EQ(clip->curves[0].interpolation(), Interpolation::Constant);  // a switch does not blend
}

struct BadClip {
  const char* json;
  const char* mentions;
};

class BadClipTest : public ::testing::TestWithParam<BadClip> {};

TEST_P(BadClipTest, IsRefusedWithTheReason) {
  std::string error;
  EXPECT_FALSE(AnimationClip::FromJson(Json::parse(GetParam().json), error));
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadClipTest,
    ::testing::Values(
        BadClip{R"({"length":1})", "\"name\""},
        BadClip{R"({"name":"A","curves":[{"property":"scale","keys":[[0,1]]}]})",
                "unknown property 'scale'"},
        BadClip{R"({"name":"A","wrap":"Forever","curves":[]})", "\"wrap\""},
        BadClip{R"({"name":"A","curves":[{"property":"localScale","keys":[[0,[1,1]]]}]})", "key 0"},
        BadClip{R"({"name":"A","curves":[{"property":"localScale","keys":[]}]})", "\"keys\""},
        BadClip{R"({"name":"A","curves":[{"property":"localScale","interpolation":"cubic",
                   "keys":[[0,1]]}]})",
                "\"interpolation\""},
        BadClip{R"({"name":"A","length":-1,"curves":[]})", "\"length\""},
        BadClip{R"({"name":"Hop","curves":[{"property":"localPosition","keys":[[0,1]]},
                   {"keys":[[0,1]]}]})",
                "clip 'Hop': curve 1"}));

class NoObjects : public FieldContext {
 public:
  GameObject* ResolveObject(std::string_view) override { return nullptr; }
  std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override { return nullptr; }
};

std::string ApplyField(Component& component, const char* name, const Json& value) {
  FieldSet fields;
  component.DeclareFields(fields);
  const FieldSet::Entry* entry = fields.Find(name);
  if (!entry) return std::string("no field ") + name;
  NoObjects context;
  return entry->apply(value, context);
}

TEST(AnimationClipTest, TemplateFieldsFillARegisteredPlayer) {
  ComponentRegistry registry;
  RegisterAnimComponents(registry);
  ASSERT_TRUE(registry.Has("ParticleSystem"));
  auto component = registry.Create("Animation");
  ASSERT_TRUE(component);
  auto& player = static_cast<Animation&>(*component);
  EXPECT_EQ(ApplyField(player, "clips", Json::array({YSelf()})), "");
  EXPECT_EQ(ApplyField(player, "defaultClip", "YSelf"), "");
  EXPECT_EQ(ApplyField(player, "playAutomatically", false), "");
  ASSERT_TRUE(player.DefaultClip());
  EXPECT_EQ(player.DefaultClip()->name, "YSelf");
  EXPECT_FALSE(player.playAutomatically);
}

TEST(AnimationClipTest, BadClipFieldKeepsTheClipsItHad) {
  Animation player;
  ASSERT_EQ(ApplyField(player, "clips", Json::array({YSelf()})), "");
  Json broken = Json::array({YSelf(), Json::parse(R"({"name":"B","wrap":7})")});
  EXPECT_NE(ApplyField(player, "clips", broken).find("clip 'B'"), std::string::npos);
  ASSERT_EQ(player.clips.size(), 1u);
  EXPECT_EQ(player.clips[0].name, "YSelf");
}

}  // namespace
}  // namespace engine
