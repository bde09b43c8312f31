// What the fuzz targets share: a scratch current directory and the checks
// of what must hold after every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packed_folder.h"

namespace keldran::fuzz {

// The input as raw text.
std::string_view AsText(const uint8_t* data, std::size_t size);

// A folder of this process under the temporary directory, removed at exit.
const std::filesystem::path& ScratchFolder();

// Empties the scratch folder and makes it the current directory until the
// object goes; the readers under test look in the current directory, while
// libFuzzer keeps its own relative paths (corpus, artifacts) outside it.
class InScratchFolder {
 public:
  InScratchFolder();
  ~InScratchFolder();
  InScratchFolder(const InScratchFolder&) = delete;
  InScratchFolder& operator=(const InScratchFolder&) = delete;

 private:
  int previous_ = -1;
};

// Writes the sections into the current directory (a later section of the
// same name replaces an earlier one; one that cannot be made is left out).
void WriteSections(const std::vector<Section>& sections);

// The content of each file the sections wrote, as it stands now.
struct WrittenFile {
  std::string Name;
  std::string Content;
  bool operator==(const WrittenFile&) const = default;
};
std::vector<WrittenFile> FilesOf(const std::vector<Section>& sections);

// A file's bytes, or nothing when it cannot be read as a regular file.
std::optional<std::string> ReadIfRegular(const std::filesystem::path& path);

// A property that must hold whatever the input. A failure prints what was
// expected and aborts, which libFuzzer reports as a finding. With
// KELDRAN_FUZZ_CRASH_ONLY=1 in the environment the properties are not
// checked and only crashes and sanitizer reports count (for code still in
// the making).
bool Expect(bool holds, std::string_view what);

// Little-endian reads of the game's integers.
int16_t Int16At(std::string_view bytes, std::size_t offset);
int32_t Int32At(std::string_view bytes, std::size_t offset);

}  // namespace keldran::fuzz
