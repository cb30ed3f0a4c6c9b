#include <gtest/gtest.h>

#include <filesystem>

#include "state/field_reader.h"
#include "state/state_files.h"
#include "support/temp_dir.h"

namespace tallerion {
namespace {

using testing::TempDir;

std::string Show(const StateValue& v) {
  switch (v.kind()) {
    case StateValue::Kind::Empty:
      return "empty";
    case StateValue::Kind::Number:
      return "number " + v.AsText();
    case StateValue::Kind::Text:
      return "text [" + v.AsText() + "]";
  }
  return "?";
}

TEST(ReadStateFile, ReadsTheFirstFieldOfTheFirstLine) {
  struct Case {
    const char* bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"0\r\n", "number 0"},
      {" 0 \r\n", "number 0"},
      {"0,more text\r\n", "number 0"},
      {" 12 \r\n", "number 12"},
      {"-3 \r\n", "number -3"},
      {" 1.5\r\n", "number 1.5"},
      {"A\r\n", "text [A]"},
      {"   Kovács Éva\r\n", "text [Kovács Éva]"},
      {"Kovács, Éva\r\n", "text [Kovács]"},
      {"\"Kovács, Éva\"\r\n", "text [Kovács, Éva]"},
      {"\"12\"\r\n", "text [12]"},
      {"12a\r\n", "text [12a]"},
      {"\r\n", "empty"},
      {"\r\nsecond\r\n", "empty"},
      {",x\r\n", "empty"},
      {"7", "number 7"},           // no line end at all
      {"B\nC\n", "text [B]"},      // LF only
      {"Ő\rŰ\r", "text [Ő]"},      // CR only
      {"1\r\n2\r\n", "number 1"},  // only the first line counts
  };
  TempDir dir;
  const StateFiles files(dir.path());
  for (const Case& c : cases) {
    dir.Put("tart.ker", c.bytes);
    const auto value = files.ReadStateFile("tart.ker");
    ASSERT_TRUE(value.has_value()) << c.bytes;
    EXPECT_EQ(Show(*value), c.expected) << "file bytes: " << c.bytes;
  }
}

TEST(ReadStateFile, FailsWithoutAReadableLine) {
  TempDir dir;
  const StateFiles files(dir.path());
  EXPECT_FALSE(files.ReadStateFile("tart.ker").has_value()) << "missing file";
  dir.Put("tart.ker", "");
  EXPECT_FALSE(files.ReadStateFile("tart.ker").has_value()) << "empty file";
  std::filesystem::create_directory(dir.path() / "volt.hlp");
  EXPECT_FALSE(files.ReadStateFile("volt.hlp").has_value()) << "a directory";
}

TEST(StateValue, ComparesLikeTheGameReaders) {
  EXPECT_TRUE(StateValue().Equals(0));
  EXPECT_EQ(StateValue().AsText(), "");
  EXPECT_TRUE(StateValue::Text("1").Equals(1));
  EXPECT_TRUE(StateValue::Number(1).Equals(1));
  EXPECT_FALSE(StateValue::Text("A").Equals(0));
  EXPECT_FALSE(StateValue::Text("A").AsNumber().has_value());
  EXPECT_EQ(StateValue::Number(15).AsText(), "15");
}

TEST(WriteStateFile, WritesExactBytes) {
  struct Case {
    StateRecord record;
    std::string bytes;
  };
  const Case cases[] = {
      {StateRecord::OfText("0"), "0\r\n"},
      {StateRecord::OfText("A"), "A\r\n"},
      {StateRecord::OfText(""), "\r\n"},
      {StateRecord::OfText("Őrző Űrsula"), "Őrző Űrsula\r\n"},
      {StateRecord::OfNumber(3), " 3 \r\n"},
      {StateRecord::OfNumber(15), " 15 \r\n"},
      {StateRecord::OfNumber(0), " 0 \r\n"},
      {StateRecord::OfNumber(-3), "-3 \r\n"},
  };
  TempDir dir;
  const StateFiles files(dir.path());
  for (const Case& c : cases) {
    dir.Put("tart.ker", "something longer that must go away\r\n");
    ASSERT_TRUE(files.WriteStateFile("tart.ker", c.record));
    EXPECT_EQ(dir.Get("tart.ker"), c.bytes);
  }
}

TEST(WriteStateFile, WhatItWritesReadsBack) {
  TempDir dir;
  const StateFiles files(dir.path());
  ASSERT_TRUE(files.WriteStateFile("tart.ker", StateRecord::OfNumber(1)));
  EXPECT_TRUE(files.ReadStateFile("tart.ker")->Equals(1));
  ASSERT_TRUE(files.WriteStateFile("name.szl", "Ádám Ő, \"Ű\""));
  EXPECT_EQ(files.ReadStateLine("name.szl"), "Ádám Ő, \"Ű\"");
}

TEST(WriteStateFile, FailsWithoutLosingAnything) {
  TempDir dir;
  // A directory where the file should be: the write fails and the directory keeps its contents.
  std::filesystem::create_directory(dir.path() / "hoho.hel");
  dir.Put("hoho.hel/keep", "x");
  const StateFiles files(dir.path());
  EXPECT_FALSE(files.WriteStateFile("hoho.hel", "1"));
  EXPECT_TRUE(dir.Has("hoho.hel/keep"));
  // A working directory that is gone.
  const StateFiles nowhere(dir.path() / "missing");
  EXPECT_FALSE(nowhere.WriteStateFile("tart.ker", "0"));
}

TEST(DeleteStateFile, RemovesFilesOnly) {
  TempDir dir;
  const StateFiles files(dir.path());
  dir.Put("kozi.yyy", "1\r\n");
  EXPECT_TRUE(files.DeleteStateFile("kozi.yyy"));
  EXPECT_FALSE(dir.Has("kozi.yyy"));
  EXPECT_FALSE(files.DeleteStateFile("kozi.yyy")) << "removing a missing file is a failure";
  std::filesystem::create_directory(dir.path() / "volt.hlp");
  EXPECT_FALSE(files.DeleteStateFile("volt.hlp"));
  EXPECT_TRUE(dir.Has("volt.hlp")) << "an empty directory of that name must stay";
}

TEST(ReadStateLines, TakesWholeLines) {
  TempDir dir;
  const StateFiles files(dir.path());
  dir.Put("xxx.xxx", " 25 %\r\n10%\r\n, 5%\r\n60%\r\n");
  const auto lines = files.ReadStateLines("xxx.xxx", 4);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{" 25 %", "10%", ", 5%", "60%"}));
  dir.Put("xyx.xxx", "50%\r\n");
  EXPECT_FALSE(files.ReadStateLines("xyx.xxx", 2).has_value()) << "one line short";
}

TEST(ReadStateFile, GarbageGivesAValueNotACrash) {
  TempDir dir;
  const StateFiles files(dir.path());
  std::string garbage;
  for (unsigned i = 0; i < 300000; ++i)
    garbage.push_back(static_cast<char>((i * 7919u) % 256u));
  dir.Put("tart.ker", garbage);
  EXPECT_TRUE(files.ReadStateFile("tart.ker").has_value());
  // A huge file without a line end is read only as far as a state file can reach.
  dir.Put("name.szl", std::string(1 << 20, 'A'));
  const auto value = files.ReadStateFile("name.szl");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->AsText().size(), 64u * 1024u);
}

}  // namespace
}  // namespace tallerion
