// Runs code in a child process that sees a folder read-only: a read-only
// bind mount in a mount namespace of its own, which even root cannot write
// through (the host's EROFS).
#pragma once

#include <filesystem>
#include <functional>

namespace keldran::testing {

inline constexpr int kNoReadOnlyFolder = -1;

// The body's result as the child's exit status (0 to 255), or
// kNoReadOnlyFolder when no such namespace can be made here (not root, no
// mount namespaces, Windows).
int InReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body);

}  // namespace keldran::testing
