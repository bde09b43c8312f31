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

void RemoveScratchFolder() {
  std::error_code ignored;
  fs::remove_all(ScratchFolder(), ignored);
}

fs::path MakeScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/keldran-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("keldran fuzz: mkdtemp");
    std::abort();
  }
  return fs::path(pattern);
}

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

std::optional<std::string> ReadIfRegular(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
  if (holds) return true;
  std::fprintf(stderr, "keldran fuzz: expected %.*s\n", static_cast<int>(what.size()), what.data());
  if (!crashOnly) std::abort();
  return false;
}

int16_t Int16At(std::string_view bytes, std::size_t offset) {
  auto low = static_cast<uint8_t>(bytes[offset]);
  auto high = static_cast<uint8_t>(bytes[offset + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

int32_t Int32At(std::string_view bytes, std::size_t offset) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return static_cast<int32_t>(bits);
}

}  // namespace keldran::fuzz

// libFuzzer writes a crashing input relative to the current directory at
// the moment of the crash, which is then the scratch folder (removed at
// exit). Unless the command line names a place, crashes go to the directory
// the fuzzer was started in.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) return 0;
  static std::string prefix = "-artifact_prefix=" + fs::current_path().string() + "/";
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.push_back(prefix.data());
  arguments.push_back(nullptr);
  *argv = arguments.data();
  *argc += 1;
  return 0;
}
