// In test mode nothing is started: the shell and child processes are recorded as argument
// vectors, and the folders come from the configuration.
#include <gtest/gtest.h>

#include "platform/test_mode.h"
#include "temp_folder.h"

namespace {

using Args = std::vector<std::string>;

class Launches : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::create_directory(dir_ / "bin");
    TestModeConfig c;
    c.documentsFolder = dir_.path() + "/Documents/";
    c.programFolder = dir_ / "bin";
    TestModeBegin(c);
  }
  void TearDown() override { std::filesystem::current_path(before_); }
  TempFolder dir_;
  std::filesystem::path before_;
};

TEST_F(Launches, SiblingProgramsAndShellAreRecorded) {
  EXPECT_EQ(GetProgramFolder(), U16(dir_ / "bin"));
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(dir_ / "bin"));
  EXPECT_EQ(OpenWithShell(u"Borvexan.exe"), 1);
  EXPECT_EQ(OpenWithShell(u"QUENZARI.EXE"), 1);
  EXPECT_EQ(OpenWithShell(u"Documents\\lisez-moi.txt"), 1);
  EXPECT_EQ(TestLaunches(), (std::vector<Args>{{dir_ / "bin/Borvexan"},
                                               {dir_ / "bin/Quenzari"},
                                               {"xdg-open", "Documents/lisez-moi.txt"}}));
}

TEST_F(Launches, ChildProcessesAreRecorded) {
  EXPECT_EQ(StartChildProcess(u"C:\\Windows\\notepad.exe \"C:\\Users\\x\\logatomes.txt\"", 0), 1);
  EXPECT_EQ(StartChildProcess(u"\"/opt/\u00E9dit/ed\" \"a b\"", 0), 1);
  EXPECT_EQ(StartChildProcess(u"", 0), 0);
  EXPECT_EQ(TestLaunches(), (std::vector<Args>{{"xdg-open", "C:/Users/x/logatomes.txt"},
                                               {"/opt/\xC3\xA9"
                                                "dit/ed",
                                                "a b"}}));
}

TEST_F(Launches, ANewRunForgetsThem) {
  OpenWithShell(u"Borvexan.exe");
  TestModeBegin(TestModeConfig{});
  EXPECT_TRUE(TestLaunches().empty());
}

TEST_F(Launches, DocumentsFolderFromTheConfiguration) {
  EXPECT_EQ(GetDocumentsFolder(), U16(dir_ / "Documents"));
  PlatformInit("/somewhere/else/Quenzari");  // the test's folder stands
  EXPECT_EQ(GetProgramFolder(), U16(dir_ / "bin"));
}

// Folders unpacked from Windows zip archives often carry Latin-1 names: the sibling program and
// the Documents folder keep those bytes on their way back to the system.
TEST_F(Launches, FoldersThatAreNotUtf8KeepTheirBytes) {
  const std::string bin = dir_ / "\xE9l\xE8ve\\bin";
  std::filesystem::create_directory(bin);
  TestModeConfig c;
  c.documentsFolder = dir_ / "Mes documents \xE0 moi";
  c.programFolder = bin;
  TestModeBegin(c);
  EXPECT_EQ(PathToSystemBytes(GetProgramFolder()), bin);
  EXPECT_EQ(OpenWithShell(u"Borvexan.exe"), 1);
  EXPECT_EQ(StartChildProcess(
                u"\"" + GetProgramFolder() + u"\\ed\" \"" + GetDocumentsFolder() + u"\\a.txt\"", 0),
            1);
  EXPECT_EQ(TestLaunches(),
            (std::vector<Args>{{bin + "/Borvexan"}, {bin + "/ed", c.documentsFolder + "/a.txt"}}));
}

}  // namespace
