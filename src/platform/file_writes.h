// The files of a folder the program keeps for itself: written whole through
// a temporary name, made, and removed.
#pragma once

#include <filesystem>
#include <string_view>

namespace keldran::platform {

// The temporary name a file is written under before it replaces path.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

// Writes bytes to TemporaryName(path), flushed to the disk, then renames it
// over path in one step: path holds the old bytes or the new ones, never a
// part. Throws TrappedError with the host's error number (75 when path is a
// folder, 70 when refused, 61 when the disk is full); the temporary name is
// removed then.
void ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder unless it is there. Throws TrappedError: 75 when a file
// holds its name, else the host's error number.
void MakeFolder(const std::filesystem::path& folder);

// Removes a file; false, and nothing changed, when it is a folder or cannot
// be removed.
bool RemoveFileQuietly(const std::filesystem::path& path) noexcept;

}  // namespace keldran::platform
