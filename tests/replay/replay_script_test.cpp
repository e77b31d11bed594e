/*
 * Checks that ParseReplayScript turns a script text into timed commands (verb, at, the numbers a,
 * b, c and text) plus a stop time, or refuses it with a "line N:" message in error. It also checks
 * that ParseKeyName maps key names to key codes.
 */
#include "tools/replay/replay_script.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(ReplayScript, ReadsEveryCommand) {
  ReplayScript s;
  std::string error;
  // The comment line and the blank line must give no command, and the CRLF ending on the key line
  // must still parse.
  ASSERT_TRUE(
      ParseReplayScript("# a comment\n\nkey 10 Enter\r\nclick 20 2 300 40\nmove 30 5 6\n"
                        "shot 40 /tmp/a b.png\ndialog -\ndialog /x/liste.txt\nbutton Fermer\n"
                        "closewindow\nclock 50 10:00:30\nstop 900\n",
                        s, error))
      << error;
  ASSERT_EQ(s.commands.size(), 10u);
  EXPECT_EQ(s.commands[0].verb, "key");
  EXPECT_EQ(s.commands[0].a, Key::Enter);
  EXPECT_EQ(s.commands[1].a, 2);
  EXPECT_EQ(s.commands[1].b, 300);
  EXPECT_EQ(s.commands[1].c, 40);
  // A shot's file keeps everything after its time, inner space included.
  EXPECT_EQ(s.commands[3].text, "/tmp/a b.png");
  EXPECT_EQ(s.commands[4].text, "");  // "-" cancels the dialog
  EXPECT_EQ(s.commands[5].text, "/x/liste.txt");
  EXPECT_EQ(s.commands[6].text, "Fermer");
  EXPECT_EQ(s.commands[8].at, 50u);
  // A clock's a counts seconds since midnight: 10:00:30 gives 10 * 3600 + 0 * 60 + 30 = 36030.
  EXPECT_EQ(s.commands[8].a, 10 * 3600 + 30);
  EXPECT_EQ(s.stopAt, 900u);
}

TEST(ReplayScript, RejectsMalformedLinesWithTheirNumber) {
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"key 10 Nokey\n", "line 1: unknown key"},
      {"key 10\n", "line 1: expected a time and a key"},
      {"\nclick 5 4 1 1\n", "line 2: expected a time, a button (1-3), x and y"},
      {"shot 5\n", "line 1: expected a file"},
      {"jump 5\n", "line 1: unknown command"},
      {"stop -4\n", "line 1: expected a time"},
      {"clock 5 10:61:00\n", "line 1: expected a time and HH:MM:SS"},
      {"clock 5 10-00-00\n", "line 1: expected a time and HH:MM:SS"},
  };
  for (const Case& c : cases) {
    // A fresh script and error for each case, so no case sees what an earlier one left.
    ReplayScript s;
    std::string error;
    EXPECT_FALSE(ParseReplayScript(c.source, s, error)) << c.source;
    EXPECT_EQ(error, c.error) << c.source;
  }
}

TEST(ReplayScript, KeyNames) {
  struct Case {
    const char* name;
    int key;
  } cases[] = {
      {"Escape", 27},      {"Space", 32}, {"O", 79}, {"7", 55}, {"Numpad3", 99},
      {"NumpadPlus", 107}, {"162", 162},  {"o", -1}, {"", -1},  {"1234", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKeyName(c.name), c.key) << c.name;
}

TEST(ReplayScript, SizePickerAnswers) {
  ReplayScript s;
  std::string error;
  ASSERT_TRUE(ParseReplayScript("size 1000 700\nclosesize\n", s, error)) << error;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].b, 1000);
  EXPECT_EQ(s.commands[0].c, 700);
  EXPECT_EQ(s.commands[1].verb, "closesize");
  // A size with only a width is refused, even after a good parse into the same s.
  EXPECT_FALSE(ParseReplayScript("size 1000\n", s, error));
  EXPECT_EQ(error, "line 1: expected a width and a height");
}
