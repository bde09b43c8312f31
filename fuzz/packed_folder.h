// A game folder packed into one fuzz input, and unpacked again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keldran::fuzz {

// A game folder packed into one input: a preamble, then sections, each
// opened by a line "--8<-- NAME" (after a line feed, or at the very start):
//
//   /P1 /R3
//   --8<-- KELDRAN1.INI
//   NUECOL=2
//   --8<-- PDATA3.DAT
//   <bytes>
//
// The content runs to the line feed before the next marker. A name is one or
// two components ("GAME/PDATA3.DAT") of letters, digits, ".", "_" and "-",
// none starting with "."; a name ending in "/" makes a directory. Sections
// with other names are dropped, so nothing is written outside the folder.
struct Section {
  std::string Name;
  std::string Content;
  bool IsDirectory = false;
};

struct PackedFolder {
  std::string Preamble;
  std::vector<Section> Sections;
};

inline constexpr std::string_view kSectionMarker = "--8<-- ";

PackedFolder UnpackFolder(std::string_view input);
// The inverse, for the seed generator.
std::string PackFolder(const PackedFolder& folder);

}  // namespace keldran::fuzz
