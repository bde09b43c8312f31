/*
 * Gives a fuzz run a clean directory to work in and the checks that judge it. One temporary folder
 * serves the whole process: InScratchFolder empties it, enters it and later returns through a
 * saved descriptor. WriteSections and FilesOf use the section names as relative paths, so they
 * belong inside the life of such an object. Expect turns a broken property into an abort.
 * LLVMFuzzerInitialize resolves the artifact paths while the starting directory is still the
 * current one.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace keldran::fuzz {
namespace {

// Runs as the exit handler and from Expect just before an abort; errors are swallowed because
// neither place could act on them.
void RemoveScratchFolder() {
  std::error_code ignored;
  fs::remove_all(ScratchFolder(), ignored);
}

fs::path MakeScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/keldran-fuzz-XXXXXX";
  // mkdtemp overwrites the six X in place, so pattern must be writable and holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("keldran fuzz: mkdtemp");
    std::abort();
  }
  return fs::path(pattern);
}

// Collects the paths before deleting, because removing entries during the walk could disturb the
// iterator. The folder itself stays.
void EmptyFolder(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  for (const fs::path& entry : entries) fs::remove_all(entry, error);
}

void WriteSection(const Section& section) {
  std::error_code error;
  fs::path path(section.Name);
  if (section.IsDirectory) {
    fs::create_directories(path, error);
    return;
  }
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  // Leaves out a section whose parent is a file ("A", then "A/B") or whose own name is already a
  // directory ("A/B", then "A").
  if (error || fs::is_directory(path, error)) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(section.Content.data(), static_cast<std::streamsize>(section.Content.size()));
}

}  // namespace

std::string_view AsText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

const fs::path& ScratchFolder() {
  static const fs::path folder = MakeScratchFolder();
  // Registered once the path is complete, so that it runs before the path
  // is destroyed at exit.
  static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
  (void)removedAtExit;
  return folder;
}

InScratchFolder::InScratchFolder() {
  const fs::path& folder = ScratchFolder();
  // Opened before chdir, while "." still means the directory to return to.
  previous_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EmptyFolder(folder);
  if (previous_ < 0 || chdir(folder.c_str()) != 0) {
    std::perror("keldran fuzz: entering the scratch folder");
    std::abort();
  }
}

InScratchFolder::~InScratchFolder() {
  if (fchdir(previous_) != 0) {
    std::perror("keldran fuzz: leaving the scratch folder");
    std::abort();
  }
  close(previous_);
}

void WriteSections(const std::vector<Section>& sections) {
  for (const Section& section : sections) WriteSection(section);
}

// An empty file gives an empty string, which callers can tell from the nullopt of a missing file
// or a directory.
std::optional<std::string> ReadIfRegular(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sections of one name give one entry each, all with the content now on disk; a section that could
// not be written gives none.
std::vector<WrittenFile> FilesOf(const std::vector<Section>& sections) {
  std::vector<WrittenFile> files;
  for (const Section& section : sections) {
    if (section.IsDirectory) continue;
    if (std::optional<std::string> content = ReadIfRegular(section.Name))
      files.push_back({section.Name, std::move(*content)});
  }
  return files;
}

bool Expect(bool holds, std::string_view what) {
  static const bool crashOnly = [] {
    const char* value = std::getenv("KELDRAN_FUZZ_CRASH_ONLY");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  // False reaches the caller only in crash-only mode; callers use it to skip checks that depend on
  // this one.
  if (holds) return true;
  std::fprintf(stderr, "keldran fuzz: expected %.*s\n", static_cast<int>(what.size()), what.data());
  if (crashOnly) return false;
  RemoveScratchFolder();  // the crash handler does not run the exit handlers
  std::abort();
}

// The caller must ensure that offset + 1 is inside bytes. Going through uint8_t stops sign
// extension: the bytes FE FF give -2.
int16_t Int16At(std::string_view bytes, std::size_t offset) {
  auto low = static_cast<uint8_t>(bytes[offset]);
  auto high = static_cast<uint8_t>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

// Builds the value from the highest byte down: 10 27 00 00 gives 10000. Four bytes must be there
// from offset on.
int32_t Int32At(std::string_view bytes, std::size_t offset) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return static_cast<int32_t>(bits);
}

}  // namespace keldran::fuzz

namespace {

// A flag whose path libFuzzer uses at the moment of a crash, made absolute.
std::string Absolute(std::string_view argument, std::string_view flag) {
  // Started in /work, "-artifact_prefix=out/" becomes "-artifact_prefix=/work/out/".
  std::string_view path = argument.substr(flag.size());
  if (path.starts_with('/')) return std::string(argument);
  return std::string(flag) + (fs::current_path() / path).string();
}

}  // namespace

// libFuzzer writes a crashing, leaking or hanging input to a path relative
// to the current directory at that moment, which is then the scratch
// folder. The paths of the artifact flags are therefore made absolute, and
// without such a flag crashes go to the directory the fuzzer started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static, because the new argv points into these strings after the function returns.
  static std::vector<std::string> texts;
  bool hasPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string text = (*argv)[i];
    for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      if (i == 0 || !text.starts_with(flag)) continue;
      hasPrefix = true;
      text = Absolute(text, flag);
    }
    texts.push_back(std::move(text));
  }
  // The closing slash is needed because libFuzzer puts the prefix directly before the file name.
  if (!hasPrefix) texts.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  static std::vector<char*> arguments;
  // Pointers are taken only once texts is complete; a later push_back could move the strings.
  for (std::string& text : texts) arguments.push_back(text.data());
  arguments.push_back(nullptr);
  *argv = arguments.data();
  *argc = static_cast<int>(texts.size());
  return 0;
}
