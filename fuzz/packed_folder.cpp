/*
 * Splits a fuzz input into a preamble and named sections, and joins them again. UnpackFolder goes
 * from marker to marker with NextMarker, and SectionOf turns each piece into a section or drops it
 * when IsSafeName refuses the name. No input is an error: without a marker, all of it is preamble.
 */
#include "packed_folder.h"

#include <optional>

namespace keldran::fuzz {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

bool IsSafeComponent(std::string_view component) {
  // Refusing a leading dot also rules out "." and "..".
  if (component.empty() || component.size() > 64 || component.front() == '.') return false;
  for (char c : component)
    if (!IsNameCharacter(c)) return false;
  return true;
}

// One or two safe components separated by "/".
bool IsSafeName(std::string_view name) {
  std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return IsSafeComponent(name);
  // A second slash, as in "a/b/c", fails here because "/" is not a name character.
  return IsSafeComponent(name.substr(0, slash)) && IsSafeComponent(name.substr(slash + 1));
}

// Where the next marker begins (its line feed, or 0 at the very start).
std::size_t NextMarker(std::string_view input, std::size_t from) {
  if (from == 0 && input.starts_with(kSectionMarker)) return 0;
  std::string lineMarker = "\n" + std::string(kSectionMarker);
  std::size_t at = input.find(lineMarker, from);
  return at == std::string_view::npos ? input.size() : at;
}

std::optional<Section> SectionOf(std::string_view piece) {
  std::size_t lineEnd = piece.find('\n');
  std::string_view name = piece.substr(0, lineEnd);
  Section section;
  section.IsDirectory = name.ends_with('/');
  if (section.IsDirectory) name.remove_suffix(1);
  if (!IsSafeName(name)) return std::nullopt;
  section.Name = std::string(name);
  // A piece that ends within its name line gives a section with empty content.
  if (lineEnd != std::string_view::npos) section.Content = std::string(piece.substr(lineEnd + 1));
  return section;
}

}  // namespace

PackedFolder UnpackFolder(std::string_view input) {
  PackedFolder folder;
  std::size_t at = NextMarker(input, 0);
  folder.Preamble = std::string(input.substr(0, at));
  while (at < input.size()) {
    // Steps over the line feed before the marker, which is absent only at the very start.
    std::size_t start = at + (at == 0 && input.starts_with(kSectionMarker) ? 0 : 1);
    start += kSectionMarker.size();
    std::size_t next = NextMarker(input, start);
    if (std::optional<Section> section = SectionOf(input.substr(start, next - start)))
      folder.Sections.push_back(std::move(*section));
    at = next;
  }
  return folder;
}

// Content must not hold a line feed followed by the marker, or unpacking would split it there.
std::string PackFolder(const PackedFolder& folder) {
  std::string packed = folder.Preamble;
  for (const Section& section : folder.Sections) {
    if (!packed.empty()) packed += '\n';
    packed += kSectionMarker;
    packed += section.Name;
    if (section.IsDirectory) packed += '/';
    packed += '\n';
    packed += section.Content;
  }
  return packed;
}

}  // namespace keldran::fuzz
