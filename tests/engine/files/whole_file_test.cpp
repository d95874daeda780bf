// Files read whole up to a limit, from any source, and written whole or not
// at all: a write that runs out of room leaves the old file as it was.
#include "whole_file.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(FilesIn(folder_), 0u);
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

}  // namespace
}  // namespace lorvane
