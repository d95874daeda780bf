// Files read whole up to a limit, from any source, and written whole or not
// at all: a write that runs out of room leaves the old file as it was.
#include "whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "full_folder.h"

namespace lorvane {
namespace {

using testing::FullFolder;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::size_t FilesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

class WholeFileTest : public ::testing::Test {
 protected:
  WholeFileTest() {
    char name[] = "/tmp/lorvane-whole-XXXXXX";
    folder_ = ::mkdtemp(name);
  }
  ~WholeFileTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(WholeFileTest, AWriteReplacesTheFileAndLeavesNothingElse) {
  const auto path = folder_ / "partita.lorvane";
  ASSERT_EQ(WriteWholeFile(path, "old"), "");
  ASSERT_EQ(WriteWholeFile(path, "new and longer"), "");
  EXPECT_EQ(Contents(path), "new and longer");
  EXPECT_EQ(FilesIn(folder_), 1u);
}

TEST_F(WholeFileTest, AWriteThatCannotStartSaysWhy) {
  EXPECT_EQ(WriteWholeFile(folder_ / "missing" / "a.csv", "x"), "No such file or directory");
  EXPECT_EQ(WriteWholeFile(folder_, "x"), "Is a directory");
  EXPECT_EQ(WriteWholeFile(folder_.string() + "/", "x"), "Is a directory");
  EXPECT_EQ(WriteWholeFile(folder_.string() + "/new/", "x"), "Is a directory")
      << "a name ending with a slash names a folder, there or not";
  EXPECT_EQ(FilesIn(folder_), 0u);
}

// A link is written through, to a file there or not yet: the file it names
// changes, the link stays a link, and nothing is left beside either.
TEST_F(WholeFileTest, AWriteThroughALinkReplacesTheFileItNames) {
  std::filesystem::create_directory(folder_ / "real");
  ASSERT_EQ(WriteWholeFile(folder_ / "real" / "a.csv", "old"), "");
  std::filesystem::create_symlink("real/a.csv", folder_ / "link.csv");
  std::filesystem::create_symlink("real/b.csv", folder_ / "dangling.csv");
  ASSERT_EQ(WriteWholeFile(folder_ / "link.csv", "new"), "");
  ASSERT_EQ(WriteWholeFile(folder_ / "dangling.csv", "made"), "");
  EXPECT_EQ(Contents(folder_ / "real" / "a.csv"), "new");
  EXPECT_EQ(Contents(folder_ / "real" / "b.csv"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.csv"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "dangling.csv"));
  EXPECT_EQ(FilesIn(folder_), 3u);
  EXPECT_EQ(FilesIn(folder_ / "real"), 2u);
}

TEST(WholeFileOnAFullDiskTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
  for (FullFolder::Way way : {FullFolder::Way::kFullTmpfs, FullFolder::Way::kFileSizeLimit}) {
    SCOPED_TRACE(way == FullFolder::Way::kFullTmpfs ? "full tmpfs" : "file size limit");
    FullFolder folder(way);
    if (!folder.ready()) continue;  // no right to mount here: the other way still runs
    folder.Put("partita.lorvane", "old run");
    folder.Fill();
    const std::string failure =
        WriteWholeFile(folder.path() / "partita.lorvane", std::string(100000, 'n'));
    folder.Release();
    EXPECT_NE(failure, "");
    EXPECT_EQ(Contents(folder.path() / "partita.lorvane"), "old run");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "partita.lorvane.part0"));
  }
}

TEST_F(WholeFileTest, AReadStopsOneBytePastTheLimitWhateverTheSource) {
  std::ofstream(folder_ / "small") << "12345";
  ASSERT_EQ(std::get<std::string>(ReadWholeFile(folder_ / "small", 5)), "12345");
  EXPECT_EQ(std::get<ReadProblem>(ReadWholeFile(folder_ / "small", 4)).kind,
            ReadProblem::Kind::kTooLarge);
  // A device that never ends.
  EXPECT_EQ(std::get<ReadProblem>(ReadWholeFile("/dev/zero", 1000)).kind,
            ReadProblem::Kind::kTooLarge);
  std::istringstream in(std::string(1001, 'x'));
  EXPECT_EQ(std::get<ReadProblem>(ReadWholeStream(in, 1000)).kind, ReadProblem::Kind::kTooLarge);
  std::istringstream just(std::string(1000, 'x'));
  EXPECT_EQ(std::get<std::string>(ReadWholeStream(just, 1000)).size(), 1000u);
}

TEST_F(WholeFileTest, WhatCannotBeReadSaysWhy) {
  static const struct {
    const char* name;
    const char* reason;
  } kCases[] = {{"missing", "No such file or directory"}, {".", "Is a directory"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const FileBytes read = ReadWholeFile(folder_ / c.name, 1000);
    ASSERT_TRUE(std::holds_alternative<ReadProblem>(read));
    EXPECT_EQ(std::get<ReadProblem>(read).kind, ReadProblem::Kind::kCannotRead);
    EXPECT_EQ(std::get<ReadProblem>(read).reason, c.reason);
  }
}

// A pipe would keep the reader waiting for a writer: where only regular files
// may be read, a pipe, a device and a folder are refused before anything is
// opened.
TEST_F(WholeFileTest, OnlyARegularFileIsReadWhereNothingElseMayBe) {
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  { std::ofstream(folder_ / "plain") << "dump\n"; }
  static const struct {
    const char* path;
    bool regular;
  } kCases[] = {{"pipe", false}, {"/dev/null", false}, {".", false}, {"plain", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    const FileBytes read = ReadWholeFile(folder_ / c.path, 1000, Readable::kRegularFileOnly);
    if (c.regular) {
      EXPECT_EQ(std::get<std::string>(read), "dump\n");
    } else {
      EXPECT_EQ(std::get<ReadProblem>(read).kind, ReadProblem::Kind::kNotRegular);
    }
  }
  EXPECT_EQ(std::get<std::string>(ReadWholeFile("/dev/null", 1000)), "")
      << "the runner still reads a device";
}

}  // namespace
}  // namespace lorvane
