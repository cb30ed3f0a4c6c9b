#include <gtest/gtest.h>

#include <filesystem>

#include "state/state_files.h"
#include "support/temp_dir.h"

namespace tallerion {
namespace {

using testing::TempDir;

TEST(WriteStateLines, WritesEachLineWithCrLfAndReadsBackWhole) {
  TempDir dir;
  const StateFiles files(dir.path());
  const std::vector<std::string> lines{"53%", "29%", "5%", "13%"};
  ASSERT_TRUE(files.WriteStateLines("xxx.xxx", lines));
  EXPECT_EQ(dir.Get("xxx.xxx"), "53%\r\n29%\r\n5%\r\n13%\r\n");
  EXPECT_EQ(files.ReadStateLines("xxx.xxx", 4), lines);
  // A shorter list replaces the file whole.
  ASSERT_TRUE(files.WriteStateLines("xxx.xxx", {"66%", "34%"}));
  EXPECT_EQ(dir.Get("xxx.xxx"), "66%\r\n34%\r\n");
}

TEST(WriteStateLines, FailsWhereNoFileOfOursCanBe) {
  TempDir dir;
  const StateFiles files(dir.path());
  std::filesystem::create_directory(dir.path() / "xyx.xxx");
  EXPECT_FALSE(files.WriteStateLines("xyx.xxx", {"1%"}));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "xyx.xxx"));
  EXPECT_FALSE(files.WriteStateLines("../xyx.xxx", {"1%"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "xyx.xxx"));
}

}  // namespace
}  // namespace tallerion
