/*
 * Checks that physics components made by name from a registry take their field values from JSON.
 * Fill collects what a component declares into a FieldSet, looks up each JSON member by name and
 * applies its value, so an empty result means that every member was found and accepted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldSet.h"

namespace engine {
namespace {

// Resolves no object and no asset, which is enough here because the JSON holds just vectors and
// flags.
class NoContext : public FieldContext {
 public:
  GameObject* ResolveObject(std::string_view) override { return nullptr; }
  std::shared_ptr<void> LoadAsset(std::string_view, std::type_index) override { return nullptr; }
};

// Fills a component's fields from JSON the way a template does; returns the first complaint.
std::string Fill(Component& component, const Json& values) {
  FieldSet fields;
  component.DeclareFields(fields);
  NoContext context;
  for (const auto& [name, value] : values.items()) {
    const FieldSet::Entry* entry = fields.Find(name);
    if (!entry) return "no field " + name;
    // Stops at the first failure; members applied before it keep their new values.
    if (std::string error = entry->apply(value, context); !error.empty()) return error;
  }
  return {};
}

// Templates name the types and fields; a misspelt name would silently leave a default.
TEST(PhysicsTemplateTest, TypesAndFieldsGoByTheirTemplateNames) {
  ComponentRegistry registry;
  RegisterPhysicsComponents(registry);

  auto box = registry.Create("BoxCollider");
  ASSERT_TRUE(box);
  EXPECT_EQ(Fill(*box, Json::parse(R"({"center": [0, 0.5, 1], "size": [2, 1, 3],
                                       "isTrigger": true})")),
            "");
  const auto& collider = static_cast<BoxCollider&>(*box);
  EXPECT_EQ(collider.center, Vec3(0, 0.5f, 1));
  EXPECT_EQ(collider.size, Vec3(2, 1, 3));
  EXPECT_TRUE(collider.isTrigger);
  EXPECT_EQ(collider.LocalSize(), Vec3(2, 1, 3));

  auto body = registry.Create("Rigidbody");
  ASSERT_TRUE(body);
  EXPECT_EQ(Fill(*body, Json::parse(R"({"isKinematic": true})")), "");
  EXPECT_TRUE(static_cast<Rigidbody&>(*body).isKinematic);

  // Two numbers cannot fill a three-part vector. Some complaint must come back, but its wording is
  // left open.
  EXPECT_NE(Fill(*box, Json::parse(R"({"size": [2, 1]})")), "");
}

}  // namespace
}  // namespace engine
