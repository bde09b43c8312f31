// Files behave alike on Windows and POSIX: the report holds exactly its
// bytes, and game folders written the DOS way are found.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"
#include "platform/report_file.h"
#include "support/program_runner.h"

namespace keldran::platform {
namespace {
namespace fs = std::filesystem;
using keldran::testing::ScratchFolder;

// The fatal check returns from the function it stands in, which is why this one returns nothing.
// It ends only this helper, not the test that called it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// Returns 0 when the action raises nothing, so a missing error fails the comparison with the
// number expected. Exceptions of other types pass through to the test framework.
int16_t ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const base::TrappedError& error) {
    return error.Number();
  }
  return 0;
}

class FilePortabilityTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  std::string Name(const std::string& file) const { return (folder.Path() / file).string(); }
};

// A text-mode file would turn each LF into CR LF on Windows and stop reading
// at a Ctrl-Z byte.
TEST_F(FilePortabilityTest, ReportFileHoldsExactlyItsBytes) {
  // A hex escape takes in as many hex digits as follow, so the spaces after A7 and 1A also mark
  // where those bytes end. The CR at the end meets the start of the appended block, where a
  // translation of line ends could join or change them.
  const std::string heading = "KELDRAN\r\nN\xA7 1\n\x1A lone CR\r";
  const std::string block = "Planeta :  12\r\n\r\n";
  ReportFile created(Name("KELDRAN1.045"), ReportFile::Mode::Create);
  created.Write(heading);
  // Closed before the same file is opened again, so the heading is written out by the time the
  // block is appended.
  created.Close();
  ReportFile appended(Name("KELDRAN1.045"), ReportFile::Mode::Append);
  appended.Write(block);
  appended.Close();
  EXPECT_EQ(ReadWholeFile(folder.Path() / "KELDRAN1.045"), heading + block);
}

TEST_F(FilePortabilityTest, ReportFileReplacesAnOlderReport) {
  // The old text is longer than the new on purpose: 28 bytes against 5. If the file were
  // overwritten without being emptied, the end of the old report would remain and the comparison
  // would fail.
  WriteFile(folder.Path() / "KELDRAN1.TXT", "an older and longer report\r\n");
  ReportFile report(Name("KELDRAN1.TXT"), ReportFile::Mode::Create);
  report.Write("new\r\n");
  report.Close();
  EXPECT_EQ(ReadWholeFile(folder.Path() / "KELDRAN1.TXT"), "new\r\n");
}

TEST_F(FilePortabilityTest, DirectoryInPlaceOfTheReportIsError75) {
  fs::create_directories(folder.Path() / "KELDRAN1.045");
  // Nothing is written here, so the error has to come from opening the file in the constructor.
  EXPECT_EQ(ErrorNumberOf([&] { ReportFile(Name("KELDRAN1.045"), ReportFile::Mode::Create); }),
            base::error_number::kPathFileAccess);
}

TEST_F(FilePortabilityTest, DosFolderNamesFindTheGameFiles) {
  WriteFile(folder.Path() / "games" / "game1" / "pdata1.dat", "planets");
  const std::string root = folder.Path().string();
  // The first text has no separator at its end, so the lookup must put one before the file name
  // itself. The last mixes both slashes and doubles them. The folders on disk are in lower case,
  // so the first two also need a match without regard to case.
  for (const std::string& dirText :
       {root + "\\GAMES\\GAME1", root + "\\GAMES\\GAME1\\", root + "/games//game1/\\"}) {
    std::optional<fs::path> found = FindFile(dirText, "PDATA1.DAT");
    // Stops the test here, since the next line reads through the optional.
    ASSERT_TRUE(found.has_value()) << dirText;
    EXPECT_EQ(ReadWholeFile(*found), "planets") << dirText;
  }
}

TEST_F(FilePortabilityTest, MissingFoldersAndFilesAreNotFound) {
  WriteFile(folder.Path() / "GAME1" / "PDATA1.DAT", "planets");
  const std::string root = folder.Path().string();
  // Three ways to miss: no such folder, no such file in a folder that exists, and a file named
  // where a folder should be. Each must give an empty answer; a trapped error would end the test.
  EXPECT_FALSE(FindFile(root + "\\GAME2", "PDATA1.DAT").has_value());
  EXPECT_FALSE(FindFile(root + "\\GAME1", "BDATA1.DAT").has_value());
  EXPECT_FALSE(FindFile(root + "\\GAME1\\PDATA1.DAT", "BDATA1.DAT").has_value());
}

TEST_F(FilePortabilityTest, DirectoryInPlaceOfAGameFileIsError75) {
  // The directory is asked for in lower case, so it must be matched as PLANET.NM before it is
  // refused as a file.
  fs::create_directories(folder.Path() / "GAME1" / "PLANET.NM");
  const std::string root = folder.Path().string();
  EXPECT_EQ(ErrorNumberOf([&] { FindFile(root + "\\GAME1", "planet.nm"); }),
            base::error_number::kPathFileAccess);
}

#ifdef _WIN32
// A drive's root and a drive letter with forward slashes, as players type them.
TEST_F(FilePortabilityTest, DriveLettersAreTakenAsGiven) {
  WriteFile(folder.Path() / "GAME1" / "RACE.NM", "races");
  std::string generic = folder.Path().generic_string();  // "C:/users/..."
  // The steps below take the first two characters as the drive, such as "C:". A scratch folder on
  // a network path would have none, and the test stops here.
  ASSERT_EQ(generic[1], ':');
  std::optional<fs::path> found = FindFile(generic + "/game1", "race.nm");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(ReadWholeFile(*found), "races");

  std::string drive = generic.substr(0, 2);
  // The path is taken relative to the drive's root and joined to it again, so the lookup starts at
  // "C:\" and walks down through each real folder.
  fs::path relative = fs::relative(folder.Path() / "GAME1", drive + "\\");
  EXPECT_TRUE(FindFile(drive + "\\" + relative.string(), "RACE.NM").has_value());
}

// Windows refuses such names; without the check they would read as missing.
TEST_F(FilePortabilityTest, NamesWindowsRefusesAsTooLongAreError64) {
  const std::string root = folder.Path().string();
  // No part of this path is too long by itself, but its folders add 252 characters to the root and
  // "\PLANET.NM" 10 more, which passes the 260 that Windows allows by default. The other text
  // fails by a single part of 256 characters, where 255 is the limit.
  const std::string longPath = root + "\\" + std::string(100, 'A') + "\\" + std::string(150, 'B');
  for (const std::string& dirText : {root + "\\" + std::string(256, 'D'), longPath}) {
    EXPECT_EQ(ErrorNumberOf([&] { FindFile(dirText, "PLANET.NM"); }),
              base::error_number::kBadFileName)
        << dirText.size();
  }
  // A long name within the limits is merely missing: 180 characters give an empty answer and no
  // error, provided that the scratch folder's own path is short.
  EXPECT_FALSE(FindFile(root + "\\" + std::string(180, 'D'), "PLANET.NM").has_value());
}
#endif

}  // namespace
}  // namespace keldran::platform
