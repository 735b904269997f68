#include "app/web/WebHost.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

namespace {

// clang-format off
EM_JS(int, unpark_page_has_host, (), {
  return typeof window.unparkHost === "object" && window.unparkHost !== null ? 1 : 0;
});

// 1 or 0 for a boolean result, -1 for none.
EM_JS(int, unpark_host_call, (const char* method, const char* arguments), {
  const name = UTF8ToString(method);
  const host = window.unparkHost;
  const operation = host && host[name];
  if (typeof operation !== "function") {
    console.warn("unpark: the page's host has no operation " + name);
    return -1;
  }
  try {
    const result = operation.apply(host, JSON.parse(UTF8ToString(arguments)));
    return typeof result === "boolean" ? (result ? 1 : 0) : -1;
  } catch (error) {
    console.error("unpark: the page's host failed in " + name + ": " + error);
    return -1;
  }
});
// clang-format on

}  // namespace

bool WebHost::PageHasHost() {
  return unpark_page_has_host() == 1;
}

std::string WebHost::ArgumentsJson(const std::vector<HostArgument>& arguments) {
  nlohmann::json array = nlohmann::json::array();
  for (const HostArgument& argument : arguments)
    std::visit([&array](const auto& value) { array.push_back(value); }, argument);
  return array.dump();
}

std::optional<bool> WebHost::Call(const std::string& method,
                                  const std::vector<HostArgument>& arguments) {
  const int result = unpark_host_call(method.c_str(), ArgumentsJson(arguments).c_str());
  if (result < 0) return std::nullopt;
  return result == 1;
}
