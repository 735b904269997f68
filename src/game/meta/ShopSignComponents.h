#pragma once

namespace engine {
class ComponentRegistry;
}

// The shop, the sign-in calendar and its reward popup.
void RegisterShopSignComponents(engine::ComponentRegistry& registry);
