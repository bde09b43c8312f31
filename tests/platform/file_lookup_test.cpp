/*
 * Checks how game files are looked up and read, using real files in a scratch folder. A test
 * creates its entries, builds a DOS-style directory text and asks for a name; the answer is turned
 * into a path relative to the folder, so it can be compared with a plain string. A file that is
 * not there is an empty answer, while a directory in its place or a NUL byte in a name is a
 * trapped error with a number. The last test needs no folder: it checks the numbers given to
 * failures of the host system.
 */
#include "platform/file_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "base/trapped_error.h"
#include "support/program_runner.h"

namespace keldran::platform {
namespace {
namespace fs = std::filesystem;

class FileLookupTest : public ::testing::Test {
 protected:
  // Creates the folders above the file too, so one call sets up a whole tree. Binary mode keeps
  // the content byte for byte on Windows, and the temporary stream is closed at the end of its
  // statement, before a lookup can read the file.
  void Touch(const std::string& relative, const std::string& content = "x") {
    fs::path path = folder.Path() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  // The directory text of the scratch folder, DOS style with a trailing "\".
  std::string Dir(const std::string& below = "") { return folder.Path().string() + "\\" + below; }
  // The generic form has forward slashes on either system, so one expected string serves both. A
  // lookup that finds nothing gives "(none)", which no test uses as a file name.
  std::string Found(const std::string& dirText, const std::string& name) {
    std::optional<fs::path> path = FindFile(dirText, name);
    return path ? OwnSpelling(fs::relative(*path, folder.Path())).generic_string() : "(none)";
  }
  // The names as the folder holds them: Windows finds a file whatever the
  // case asked for and keeps the name as asked.
  fs::path OwnSpelling(const fs::path& relative) {
#ifdef _WIN32
    fs::path spelled;
    for (const fs::path& part : relative) {
      // Lists the folder spelled so far and takes the entry that matches the next part without
      // regard to case. For GAMES/GAME1 it first finds "games" in the scratch folder, then "game1"
      // inside it.
      for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path() / spelled)) {
        if (_wcsicmp(entry.path().filename().c_str(), part.c_str()) == 0) {
          spelled /= entry.path().filename();
          break;
        }
      }
    }
    return spelled;
#else
    return relative;
#endif
  }
  // The test framework builds a new fixture for each test, so no test sees the files of another.
  testing::ScratchFolder folder;
};

TEST_F(FileLookupTest, MatchesEveryComponentWithoutRegardToCase) {
  Touch("games/game1/Pdata3.dat");
  EXPECT_EQ(Found(Dir("GAMES\\GAME1\\"), "PDATA3.DAT"), "games/game1/Pdata3.dat");
  EXPECT_EQ(Found(Dir("GAMES/GAME1/"), "PDATA3.DAT"), "games/game1/Pdata3.dat");
  // Runs of mixed slashes count as one separator, and the case of the file name is ignored like
  // that of the folders.
  EXPECT_EQ(Found(Dir("GAMES//\\GAME1\\\\"), "pdata3.DAT"), "games/game1/Pdata3.dat");
  EXPECT_EQ(Found(Dir("GAMES\\GAME2\\"), "PDATA3.DAT"), "(none)");
  EXPECT_EQ(Found(Dir("GAMES\\GAME1\\"), "BDATA3.DAT"), "(none)");
}

TEST_F(FileLookupTest, ExactNameFirstThenFirstInByteOrder) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows folder holds no two names that differ only in case";
#endif
  Touch("PLANET.nm");
  Touch("planet.NM");
  EXPECT_EQ(Found(Dir(), "PLANET.NM"), "PLANET.nm");  // "PLANET.nm" < "planet.NM"
  Touch("PLANET.NM");
  EXPECT_EQ(Found(Dir(), "PLANET.NM"), "PLANET.NM");
}

TEST_F(FileLookupTest, AFileInPlaceOfADirectoryIsNotFound) {
  // GAME1 exists, but as a file. Looking inside it gives the empty answer of a missing folder, not
  // an error.
  Touch("GAME1");
  EXPECT_EQ(Found(Dir("GAME1\\"), "GEN3.DAT"), "(none)");
}

TEST_F(FileLookupTest, ADirectoryInPlaceOfTheFileIsErrorSeventyFive) {
  // The name differs in case from the one asked for, so the directory has to be matched first and
  // only then refused.
  fs::create_directories(folder.Path() / "gen3.dat");
  try {
    FindFile(Dir(), "GEN3.DAT");
    FAIL() << "a directory was taken for the file";
  } catch (const base::TrappedError& error) {
    EXPECT_EQ(error.Number(), 75);
  }
}

TEST_F(FileLookupTest, ANameWithANulByteIsErrorSixtyFour) {
  using namespace std::string_literals;
  Touch("GAME1/GEN3.DAT");
  // Cut at the NUL, either name would find "GAME1" or "GEN3.DAT".
  const std::pair<std::string, std::string> names[] = {{Dir("GAME1\0X\\"s), "GEN3.DAT"},
                                                       {Dir("GAME1\\"), "GEN3.DAT\0X"s}};
  for (const auto& [dirText, name] : names) {
    try {
      FindFile(dirText, name);
      // Records the failure without leaving the test, so the second name is still tried.
      ADD_FAILURE() << "a name holding a NUL byte was looked up";
    } catch (const base::TrappedError& error) {
      EXPECT_EQ(error.Number(), 64);
    }
  }
}

TEST_F(FileLookupTest, ReadsTheWholeFileAsBytes) {
  // The length is given because the text holds a NUL byte, which would end it after the "a". The
  // six bytes also include a CR LF pair and FF, which a text-mode or character-wise read could
  // change or take for the end.
  std::string bytes("a\0b\r\n\xFF", 6);
  Touch("DATA.DAT", bytes);
  EXPECT_EQ(ReadWholeFile(*FindFile(Dir(), "DATA.DAT")), bytes);
}

// Several causes may share a number: a denied access and a read-only file system both give 70, the
// number the program reports for a store it cannot write.
TEST(ErrnoMappingTest, HostFailuresTakeTheNumbersOfTheTable) {
  EXPECT_EQ(ErrorNumberForErrno(EACCES), 70);
  EXPECT_EQ(ErrorNumberForErrno(EROFS), 70);
  EXPECT_EQ(ErrorNumberForErrno(ENOSPC), 61);
  EXPECT_EQ(ErrorNumberForErrno(ENAMETOOLONG), 64);
  EXPECT_EQ(ErrorNumberForErrno(EMFILE), 67);
  EXPECT_EQ(ErrorNumberForErrno(EISDIR), 75);
  EXPECT_EQ(ErrorNumberForErrno(ENOTDIR), 76);
  EXPECT_EQ(ErrorNumberForErrno(ENOENT), 53);
  EXPECT_EQ(ErrorNumberForErrno(EIO), 57);
}

}  // namespace
}  // namespace keldran::platform
