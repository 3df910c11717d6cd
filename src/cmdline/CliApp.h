#pragma once
// CLI::App by name only. The files that set options up include CLI11 themselves: every file
// that includes it constructs the library's validators once more at each start.

namespace CLI {
class App;
}  // namespace CLI
