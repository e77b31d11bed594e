// Cutting a list text into entries, from the bytes of a file as LoadTextFile reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/lists/list_text.h"
#include "platform/platform.h"

namespace {

// Copies each entry through operator[] into a vector, so gtest can compare whole lists and print
// them when they differ.
std::vector<std::u16string> Entries(const WordListStore& list) {
  std::vector<std::u16string> out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list[i]);
  return out;
}

// One file per test: the tests of this file run side by side as separate processes.
std::filesystem::path TestFile() {
  // The process id in the name also keeps two runs of the same test apart.
  return std::filesystem::path(::testing::TempDir()) /
         (std::string("list-text-") +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
          std::to_string(getpid()) + ".txt");
}

// Writes the bytes unchanged, decodes them with LoadTextFile, expects ok to be set to 1 and
// deletes the file before returning the text.
std::u16string FileText(const std::string& bytes) {
  const auto path = TestFile();
  std::ofstream(path, std::ios::binary) << bytes;
  int ok = 0;
  std::u16string text = LoadTextFile(path.u16string(), &ok);
  EXPECT_EQ(ok, 1);
  std::filesystem::remove(path);
  return text;
}

// The list cut from the file as it is read, a piece at a time (as a word list is loaded).
WordListStore FileList(const std::string& bytes) {
  const auto path = TestFile();
  std::ofstream(path, std::ios::binary) << bytes;
  // The cut state lives in cut across the pieces. The callback hands each piece to CutListPiece
  // and returns true for every piece, and EndListCut then gives the finished list.
  ListTextCut cut;
  EXPECT_EQ(ReadTextFilePieces(path.u16string(),
                               [&cut](std::u16string_view piece) {
                                 CutListPiece(cut, piece);
                                 return true;
                               }),
            1);
  std::filesystem::remove(path);
  return EndListCut(cut);
}

// Starts with FE FF for big-endian or FF FE for little-endian, then writes each UTF-16 unit as two
// bytes in that order. For example, é (0x00E9) becomes 00 E9 big-endian and E9 00 little-endian.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char high = char(c >> 8), low = char(c & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Lines(2) gives u"mot1\r\nmot2\r\n". Numbering starts at from and ends at from + count - 1.
std::u16string Lines(int count, int from = 1) {
  std::u16string text;
  for (int n = from; n < from + count; ++n)
    text += u"mot" + TextFromUtf8(std::to_string(n)) + u"\r\n";
  return text;
}

}  // namespace

TEST(ListText, FileBytesGiveEntries) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::u16string> entries;
  };
  // As the cases show, CR, LF and character 3 each end a line, and runs of them leave no empty
  // entries. A line holding only a space is not an entry: it is added to the front of the next
  // line (" \r\nours" gives " ours"), and it is dropped when no line follows. Nothing else is
  // trimmed.
  const std::vector<Case> cases = {
      {"UTF-8 mark, empty line, lone space",
       "\xEF\xBB\xBF"
       "chat\r\n\r\n \r\nours\r\n",
       {u"chat", u" ours"}},
      {"UTF-8 without the mark, as Linux editors save it",
       "\xC3\xA9"
       "cole\r\n \r\nours",
       {u"école", u" ours"}},
      {"UTF-16 little-endian", Utf16(u"école\r\nœuf ’x’\r\n", false), {u"école", u"œuf ’x’"}},
      {"UTF-16 big-endian", Utf16(u"« été »\n€", true), {u"« été »", u"€"}},
      {"Latin-1", "\xE9t\xE9\r\nna\xEFve", {u"été", u"naïve"}},
      {"CR alone", "a\rb\rc", {u"a", u"b", u"c"}},
      {"LF alone", "a\nb\n", {u"a", u"b"}},
      {"character 3",
       "a\x03"
       "b\x03",
       {u"a", u"b"}},
      {"mixed ends and runs of them",
       "a\r\n\r\n\n\rb\x03\x03"
       "c",
       {u"a", u"b", u"c"}},
      {"last line without an end", "un\r\ndeux", {u"un", u"deux"}},
      {"two lone spaces make an entry", " \r\n \r\nab", {u"  ", u"ab"}},
      {"a lone space after an entry", "ab\n \ncd", {u"ab", u" cd"}},
      {"a lone last line is dropped", "ab\r\n \r\n", {u"ab"}},
      {"a lone space at the very end", "ab\n ", {u"ab"}},
      {"only ends and lone spaces", "\r\n \r\n\r\n", {}},
      {"nothing trimmed", "\t x  \r\n  Y.Z ", {u"\t x  ", u"  Y.Z "}},
      {"decomposed accents are composed",
       "\xEF\xBB\xBF"
       "e\xCC\x81"
       "cole\nc\xCC\xA7"
       "a",
       {u"école", u"ça"}},
      {"composed text unchanged",
       "\xEF\xBB\xBF"
       "\xC3\xA9"
       "cole \xC5\x93uf",
       {u"école œuf"}},
      {"a NUL belongs to its line", std::string("a\0b\nc", 5), {std::u16string(u"a\0b", 3), u"c"}},
      // A file with no mark is read 65,536 bytes at a time.
      {"an accent after the letter that ends a read",
       std::string(65535, 'a') + "e\xCC\x81t\xC3\xA9\nb",
       {std::u16string(65535, u'a') + u"été", u"b"}},
      {"an accent cut by the end of a read",
       std::string(65534, 'a') + "e\xCC\x81t\xC3\xA9\nb",
       {std::u16string(65534, u'a') + u"été", u"b"}},
      {"an accent after the letter that ends a read, lines before",
       std::string(32767, 'a') + "\n" + std::string(32767, 'a') + "e\xCC\x81\nb",
       {std::u16string(32767, u'a'), std::u16string(32767, u'a') + u"é", u"b"}},
  };
  // Every case is checked twice, once through the whole decoded text and once piece by piece, and
  // both must give the same entries.
  for (const Case& c : cases) {
    EXPECT_EQ(Entries(CutListText(FileText(c.bytes))), c.entries) << c.what;
    EXPECT_EQ(Entries(FileList(c.bytes)), c.entries) << c.what << ", read in pieces";
  }
}

// Bytes 0 to 255 are cut at 3, at LF (10) and at CR (13). This gives 0–2, 4–9, 11–12, and then
// 14–255, which is 256 - 14 = 242 characters. Each high byte becomes one character, ending with
// U+00FF.
TEST(ListText, BinaryFileCutsAtItsLineEndBytes) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += char(b);
  const WordListStore list = CutListText(FileText(bytes));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], std::u16string_view(u"\u0000\u0001\u0002", 3));
  EXPECT_EQ(list[1], u"\u0004\u0005\u0006\u0007\u0008\u0009");
  EXPECT_EQ(list[2], u"\u000B\u000C");
  EXPECT_EQ(list[3].size(), 256u - 14u);
  EXPECT_EQ(list[3].back(), u'\u00FF');
}

TEST(ListText, TenMegabyteSingleLine) {
  const WordListStore list = CutListText(FileText(std::string(10'000'000, 'a') + "\r\n"));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].size(), 10'000'000u);
}

// The list holds at most 399,998 entries: the first ones are kept, the lines after are ignored.
TEST(ListText, LongListsKeepTheirFirstEntries) {
  // Exactly 399,998 lines fit. From 399,999 lines up, the extra lines are dropped, and the index
  // just past the last entry reads empty.
  for (int lines : {399'998, 399'999, 400'000, 400'001}) {
    const WordListStore list = CutListText(Lines(lines));
    ASSERT_EQ(list.Count(), WordListMaxCount) << lines;
    EXPECT_EQ(list[0], u"mot1");
    EXPECT_EQ(list[WordListMaxCount - 1], u"mot399998");
    EXPECT_EQ(list[WordListMaxCount], u"");
  }
}

TEST(ListText, FourHundredThousandLinesFromAFile) {
  const std::u16string text = Lines(400'000);
  // The same limit applies to a 400,000-line UTF-8 file read through LoadTextFile.
  const WordListStore list = CutListText(FileText(TextToUtf8(text)));
  EXPECT_EQ(list.Count(), WordListMaxCount);
  EXPECT_EQ(list[WordListMaxCount - 1], u"mot399998");
}

TEST(ListText, EntriesPastTheListReadEmpty) {
  const WordListStore list = CutListText(u"a\r\nb");
  // An index of -1, an index past the end and a default-constructed store all read as an empty
  // entry.
  EXPECT_EQ(list[-1], u"");
  EXPECT_EQ(list[2], u"");
  EXPECT_EQ(WordListStore{}[0], u"");
}

TEST(ListText, AreaTextEndsEveryEntry) {
  // The lone space is joined onto "ab", as in cutting, and every entry is followed by CR LF. An
  // empty store gives empty text.
  EXPECT_EQ(ListAreaText(CutListText(u" \r\nab\nœuf")), u" ab\r\nœuf\r\n");
  EXPECT_EQ(ListAreaText(WordListStore{}), u"");
}
