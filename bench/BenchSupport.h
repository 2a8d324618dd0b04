#pragma once
// Scenes that benchmarks keep between runs must go before the application does.
#include <functional>
#include <vector>

namespace Bench {

// Run by main() after the benchmarks, while the Qt application still exists.
std::vector<std::function<void()>>& Cleanups();

} // namespace Bench
