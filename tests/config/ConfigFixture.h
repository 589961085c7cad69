#pragma once

#include <nlohmann/json.hpp>

namespace harbour::test {

// A small configuration that passes validation: every required record present, each building
// with the same made-up balance values, the wharf included.
nlohmann::json ValidConfigJson();

}  // namespace harbour::test
