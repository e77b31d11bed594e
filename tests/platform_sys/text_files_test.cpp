// Line streams and whole-file loading: the byte-level rules the preferences and word lists
// depend on.
#include <gtest/gtest.h>

#include <vector>

#include "../support/fifo_guard.h"
#include "platform/platform.h"
#include "temp_folder.h"

namespace {

using namespace std::string_literals;

// One input file for ReadTextLine and the exact sequence of lines that reading it must give.
struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::u16string> lines;  // what successive reads give, past the end too
};

TEST(ReadTextLine, SplitsBytesIntoLines) {
  // The "NUL ends a line" literal is split so that "\0" is not read together with the next "0" as
  // one octal escape, and its s suffix keeps the embedded NUL inside std::string. Reading "60",
  // NUL, "0", LF, "x", LF gives "60", "0", "x", then "". An empty line and the end of the file
  // both give "", which is why each case ends with extra empty reads.
  const LineCase cases[] = {
      {"LF", "a\nbc\n", {u"a", u"bc", u"", u""}},
      {"CR LF", "a\r\nbc\r\n", {u"a", u"bc", u"", u""}},
      {"no final line end", "a\nlast", {u"a", u"last", u"", u""}},
      {"NUL ends a line",
       "60\0"
       "0\nx\n"s,
       {u"60", u"0", u"x", u""}},
      {"CR inside a line dropped", "a\rb\r\r\n", {u"ab", u""}},
      {"empty lines kept before the end", "\n\nz", {u"", u"", u"z", u""}},
      {"empty file", "", {u"", u"", u""}},
      {"bytes above 127 are Latin-1",
       "\xEA\xE0\xE9\x80\xFF\n",
       {u"\u00EA\u00E0\u00E9\u0080\u00FF", u""}},
  };
  // One folder serves every case, and each case overwrites lines.txt before opening it.
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The ofstream truncates, so no bytes from a longer earlier case survive into a shorter one.
    TempFolder::Write(dir / "lines.txt", c.bytes);
    Stream* s = OpenFileForReading(U16(dir / "lines.txt"));
    ASSERT_NE(s, nullptr);
    // The trailing "" entries read past the end of the file and check that the stream keeps giving
    // "" there.
    for (const auto& expected : c.lines) EXPECT_EQ(ReadTextLine(s), expected);
    // The stream is closed before the next case rewrites the same file underneath it.
    CloseStreamHandle(s);
  }
}

TEST(ReadTextLine, EndOfFileStaysEmptyAfterTheFileGrows) {
  TempFolder dir;
  TempFolder::Write(dir / "f.txt", "one\n");
  Stream* s = OpenFileForReading(U16(dir / "f.txt"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(ReadTextLine(s), u"one");
  EXPECT_EQ(ReadTextLine(s), u"");
  // The append goes through a separate ofstream while s is still open, so the file really grows
  // beyond the point where s reached its end.
  std::ofstream(dir / "f.txt", std::ios::app) << "two\n";
  // Once the end has been reached, it stays reached, and the appended "two" is never returned.
  EXPECT_EQ(ReadTextLine(s), u"");
  CloseStreamHandle(s);
}

TEST(WriteTextLine, WritesLowBytesAndCrLf) {
  TempFolder dir;
  Stream* s = OpenStreamForWriting(U16(dir / "out.txt"));
  ASSERT_NE(s, nullptr);
  WriteTextLine(s, u"Largeur de la fen\u00EAtre");
  WriteTextLine(s, u"");
  WriteTextLine(s, u"\u0153uf");  // œ (0x153) keeps only its low byte
  CloseStreamHandle(s);
  // Each UTF-16 unit keeps only its low byte. U+00EA becomes byte 0xEA, U+0153 becomes 0x53, which
  // is 'S', and an empty line becomes a bare CR LF.
  EXPECT_EQ(TempFolder::Read(dir / "out.txt"), "Largeur de la fen\xEAtre\r\n\r\n\x53uf\r\n");

  // CR LF is read back as one line end, as in the "CR LF" case above.
  s = OpenFileForReading(U16(dir / "out.txt"));
  EXPECT_EQ(ReadTextLine(s), u"Largeur de la fen\u00EAtre");
  EXPECT_EQ(ReadTextLine(s), u"");
  // The lost high byte does not come back, so writing and then reading returns the same text only
  // for units up to 0xFF.
  EXPECT_EQ(ReadTextLine(s), u"Suf");
  CloseStreamHandle(s);
}

TEST(CloseStreamChecked, SaysWhetherEveryWriteReachedTheFile) {
  TempFolder dir;
  Stream* s = OpenStreamForWriting(U16(dir / "ok.txt"));
  ASSERT_NE(s, nullptr);
  WriteTextLine(s, u"960");
  // 1 means every write and the close itself succeeded, and the file holds exactly the line with
  // its CR LF.
  EXPECT_EQ(CloseStreamChecked(s), 1);
  EXPECT_EQ(TempFolder::Read(dir / "ok.txt"), "960\r\n");
  EXPECT_EQ(CloseStreamChecked(nullptr), 0);

  // Every write to /dev/full fails as on a full disk, at the latest when the buffer is flushed.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Opening /dev/full succeeds; only the writes fail.
  s = OpenStreamForWriting(u"/dev/full");
  ASSERT_NE(s, nullptr);
  WriteTextLine(s, u"960");
  // The failed write shows up only in the result of the close, since the WriteTextLine call gives
  // back nothing.
  EXPECT_EQ(CloseStreamChecked(s), 0);
}

TEST(Streams, MissingFilesAndFoldersGiveNoStream) {
  TempFolder dir;
  EXPECT_EQ(OpenFileForReading(U16(dir / "absent.txt")), nullptr);
  // A folder opens no stream for reading, even though the path exists.
  EXPECT_EQ(OpenFileForReading(U16(dir.path())), nullptr);
  // Writing does not create missing parent folders, so the open fails instead.
  EXPECT_EQ(OpenStreamForWriting(U16(dir / "no-such-folder/prefs.txt")), nullptr);
  // Absent streams are accepted everywhere.
  EXPECT_EQ(ReadTextLine(nullptr), u"");
  WriteTextLine(nullptr, u"x");
  CloseStreamHandle(nullptr);
}

TEST(Streams, BackslashesSeparateFolders) {
  TempFolder dir;
  // The subfolder has to exist first because, as the test above shows, opening a stream for
  // writing creates no folders.
  std::filesystem::create_directory(dir / "Quenzari");
  // The path uses backslashes as folder separators, and the stream maps each one to a real folder
  // separator.
  Stream* s = OpenStreamForWriting(U16(dir.path() + "\\Quenzari\\preferences.txt"));
  ASSERT_NE(s, nullptr);
  WriteTextLine(s, u"960");
  CloseStreamHandle(s);
  // The read with forward slashes finds the file, which shows it was written inside the subfolder
  // rather than under a name containing backslashes.
  EXPECT_EQ(TempFolder::Read(dir / "Quenzari/preferences.txt"), "960\r\n");
}

// The bytes of a file and the UTF-16 text that LoadTextFile must give for them.
struct TextCase {
  const char* name;
  std::string bytes;
  std::u16string text;
};

TEST(LoadTextFile, ByteOrderMarksAndMalformedText) {
  // Without a mark, the file is taken as UTF-8 only if every sequence in it is valid. One bad byte
  // anywhere makes the whole file Latin-1, one unit per byte, so "\xC3\xA9" turns into U+00C3
  // U+00A9. After a UTF-8 or UTF-16 mark, the mark is dropped and each damaged spot becomes
  // U+FFFD. Overlong C0 AF gives two of them and the surrogate ED A0 80 gives three, one per byte.
  // Literals are split wherever a hex digit follows a "\x" escape, because the escape would
  // otherwise swallow that digit.
  const TextCase cases[] = {
      {"UTF-8 mark",
       "\xEF\xBB\xBF"
       "chat\r\n\xC3\xA9t\xC3\xA9"s,
       u"chat\r\n\u00E9t\u00E9"},
      {"no mark, UTF-8 beyond ASCII", "\xC3\xA9t\xC3\xA9 \xC5\x93uf \xE2\x82\xAC \xF0\x9F\x98\x80"s,
       u"\u00E9t\u00E9 \u0153uf \u20AC \U0001F600"},
      {"no mark, Latin-1", "\xE9t\xE9 na\xEFve"s, u"\u00E9t\u00E9 na\u00EFve"},
      {"no mark, ASCII", "chat\r\n"s, u"chat\r\n"},
      {"no mark, UTF-8 then one Latin-1 byte", "\xC3\xA9t\xC3\xA9 \xE9"s,
       u"\u00C3\u00A9t\u00C3\u00A9 \u00E9"},
      {"no mark, UTF-8 cut off at the end", "\xC3\xA9t\xC3"s, u"\u00C3\u00A9t\u00C3"},
      {"no mark, overlong form", "\xC0\xAF"s, u"\u00C0\u00AF"},
      {"no mark, encoded surrogate", "\xED\xA0\x80"s, u"\u00ED\u00A0\u0080"},
      {"no mark, beyond U+10FFFF", "\xF4\x90\x80\x80"s, u"\u00F4\u0090\u0080\u0080"},
      {"UTF-16 big-endian",
       "\xFE\xFF\x00"
       "a\x01\x53"s,
       u"a\u0153"},
      {"UTF-16 little-endian",
       "\xFF\xFE"
       "a\x00\x53\x01"s,
       u"a\u0153"},
      {"UTF-16 surrogate pair",
       "\xFF\xFE\x3D\xD8\x00\xDE"
       "!\x00"s,
       u"\U0001F600!"},
      {"mark alone", "\xFE\xFF"s, u""},
      {"empty file", ""s, u""},
      {"UTF-8 cut off at the end",
       "\xEF\xBB\xBF"
       "ab\xC3"s,
       u"ab\uFFFD"},
      {"UTF-8 cut off mid-text",
       "\xEF\xBB\xBF"
       "a\xC3"
       "bc"s,
       u"a\uFFFDbc"},
      {"UTF-8 invalid lead bytes",
       "\xEF\xBB\xBF"
       "\xFF"
       "x\xF8"
       "y"s,
       u"\uFFFDx\uFFFDy"},
      {"UTF-8 stray continuation",
       "\xEF\xBB\xBF"
       "\x80"
       "ok"s,
       u"\uFFFDok"},
      {"UTF-8 overlong",
       "\xEF\xBB\xBF"
       "\xC0\xAF"
       "z"s,
       u"\uFFFD\uFFFDz"},
      {"UTF-8 encoded surrogate",
       "\xEF\xBB\xBF"
       "\xED\xA0\x80"
       "z"s,
       u"\uFFFD\uFFFD\uFFFDz"},
      {"UTF-16 odd length",
       "\xFF\xFE"
       "a\x00"
       "b"s,
       u"a\uFFFD"},
      {"UTF-16 lone high surrogate",
       "\xFF\xFE\x00\xD8"
       "a\x00"s,
       u"\uFFFDa"},
      {"UTF-16 lone low surrogate",
       "\xFE\xFF\xDC\x00\x00"
       "b"s,
       u"\uFFFDb"},
      {"UTF-16 high surrogate last",
       "\xFF\xFE"
       "a\x00\x00\xD8"s,
       u"a\uFFFD"},
      {"UTF-16 high surrogate, then an odd byte",
       "\xFE\xFF\xD8\x00"
       "b"s,
       u"\uFFFD\uFFFD"},
      {"UTF-16 two high surrogates", "\xFF\xFE\x00\xD8\x3D\xD8\x00\xDE"s, u"\uFFFD\U0001F600"},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder::Write(dir / "list.txt", c.bytes);
    // ok starts at -1, so the check below proves LoadTextFile set it and did not just leave it
    // alone.
    int ok = -1;
    EXPECT_EQ(LoadTextFile(U16(dir / "list.txt"), &ok), c.text);
    // Every case counts as ok, even the damaged ones: malformed text is repaired, and it is not a
    // load failure.
    EXPECT_EQ(ok, 1);
  }
}

TEST(LoadTextFile, KeepsTheRestOfALongTextAfterDamage) {
  std::string bytes = "\xEF\xBB\xBF";
  for (int i = 0; i < 20000; ++i) bytes += "mot\r\n";
  // E2 82 starts a three-byte sequence, but its third byte is the lead C5 of the next line. The
  // file comes to 220 005 bytes, so it spans several 64 KiB pieces.
  bytes += "\xE2\x82";  // cut-off sequence in the middle
  for (int i = 0; i < 20000; ++i) bytes += "\xC5\x93uf\r\n";
  TempFolder dir;
  TempFolder::Write(dir / "big.txt", bytes);
  std::u16string text = LoadTextFile(U16(dir / "big.txt"));
  std::u16string tail;
  for (int i = 0; i < 20000; ++i) tail += u"\u0153uf\r\n";
  ASSERT_GE(text.size(), tail.size());
  // All 20 000 lines after the damage decode exactly, so decoding picks up right after the bad
  // bytes without dropping or shifting the text that follows.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The mark is stripped, and the text begins with the first line.
  EXPECT_EQ(text.substr(0, 5), u"mot\r\n");
}

// The file is read in pieces of 64 KiB: a character (or a damaged one) across the border of two
// pieces decodes as it does anywhere else.
TEST(LoadTextFile, PiecesJoinWithoutChangingTheText) {
  constexpr size_t Piece = 65536;
  // mark opens the file, filler is repeated up to just before the 64 KiB border, and bytes is then
  // placed so that it straddles the border.
  struct Tail {
    const char* name;
    std::string mark, filler, bytes;
    std::u16string text;
  };
  // In the last case, E9 sits past the border, so the whole file is Latin-1, including the bytes
  // that already arrived in the first piece. The choice of encoding is therefore made for the
  // whole file and not piece by piece.
  const Tail tails[] = {
      {"UTF-8 two bytes", "\xEF\xBB\xBF", "a", "\xC3\xA9\xC5\x93", u"\u00E9\u0153"},
      {"UTF-8 three bytes", "\xEF\xBB\xBF", "a", "\xE2\x82\xAC\xE2\x80\x99", u"\u20AC\u2019"},
      {"UTF-8 four bytes", "\xEF\xBB\xBF", "a", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"UTF-8 cut-off sequence", "\xEF\xBB\xBF", "a",
       "\xE2\x82"
       "z",
       u"\uFFFD\uFFFDz"},
      {"UTF-8 strays", "\xEF\xBB\xBF", "a",
       "\x80\x80\x80\x80\x80"
       "z",
       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"},
      {"UTF-8 long lead", "\xEF\xBB\xBF", "a",
       "\xF0\x9F\x98\x80\x80\x80"
       "z",
       u"\U0001F600\uFFFD\uFFFDz"},
      {"UTF-16 pair", "\xFF\xFE", "a\x00"s,
       "\x3D\xD8\x00\xDE"
       "b\x00"s,
       u"\U0001F600b"},
      {"UTF-16 lone high", "\xFE\xFF",
       "\x00"
       "a"s,
       "\xD8\x00\x00"
       "b"s,
       u"\uFFFDb"},
      {"Latin-1", "", "a", "\xE9\xFF", u"\u00E9\u00FF"},
      {"no mark, UTF-8 across the border", "", "a", "\xE2\x82\xAC\xC3\xA9", u"\u20AC\u00E9"},
      {"no mark, UTF-8 until a Latin-1 byte past the border", "", "a",
       "\xC3\xA9"
       "aaaaaaaaaa\xE9",
       u"\u00C3\u00A9"
       "aaaaaaaaaa\u00E9"},
  };
  TempFolder dir;
  for (const Tail& t : tails) {
    // Shifts 0 to 7 move the start of the tail from right on the border to 7 bytes before it. This
    // tries every split point inside sequences of up to four bytes and inside the six-byte "long
    // lead" run.
    for (size_t shift = 0; shift < 8; ++shift) {
      SCOPED_TRACE(std::string(t.name) + ", shift " + std::to_string(shift));
      // The tail starts a few bytes before the border.
      const size_t fillers = (Piece - t.mark.size() - shift) / t.filler.size();
      std::string bytes = t.mark;
      for (size_t i = 0; i < fillers; ++i) bytes += t.filler;
      bytes += t.bytes;
      TempFolder::Write(dir / "pieces.txt", bytes);
      const std::u16string text = LoadTextFile(U16(dir / "pieces.txt"));
      // Each filler decodes to exactly one unit, so the tail's text starts at offset fillers.
      ASSERT_EQ(text.size(), fillers + t.text.size());
      EXPECT_EQ(text.substr(fillers), t.text);
    }
  }
}

// The pieces make the text LoadTextFile gives, and once the taker has had enough nothing more
// comes.
TEST(ReadTextFilePieces, GivesTheTextUntilTheTakerStops) {
  TempFolder dir;
  std::string bytes = "\xEF\xBB\xBF";
  // Each line carries "\xC3\xA9" and a number, which makes the file about 1.6 MB and many pieces
  // long.
  for (int n = 0; n < 100'000; ++n) bytes += "ligne \xC3\xA9 " + std::to_string(n) + "\r\n";
  TempFolder::Write(dir / "long.txt", bytes);
  const std::u16string path = U16(dir / "long.txt");
  std::u16string joined;
  int pieces = 0;
  // The taker returns true to ask for more, and ++pieces > 0 is always true, so the whole file is
  // read. The result 1 means the file was read.
  EXPECT_EQ(ReadTextFilePieces(path,
                               [&](std::u16string_view piece) {
                                 joined += piece;
                                 return ++pieces > 0;
                               }),
            1);
  // More than one call shows that the text really arrived in pieces.
  EXPECT_GT(pieces, 1);
  // Joining the pieces gives exactly what LoadTextFile gives, so the borders between pieces change
  // no characters.
  EXPECT_EQ(joined, LoadTextFile(path));

  int taken = 0;
  // The first call returns 1 < 2, which is true, and the second returns 2 < 2, which is false.
  // Exactly two pieces are given, and stopping early still counts as success.
  EXPECT_EQ(ReadTextFilePieces(path, [&](std::u16string_view) { return ++taken < 2; }), 1);
  EXPECT_EQ(taken, 2);
  // 0 means the file could not be opened.
  EXPECT_EQ(ReadTextFilePieces(U16(dir / "absent.txt"), [](std::u16string_view) { return true; }),
            0);
}

TEST(LoadTextFile, UnopenableGivesNotOk) {
  TempFolder dir;
  int ok = -1;
  EXPECT_EQ(LoadTextFile(U16(dir / "absent.txt"), &ok), u"");
  EXPECT_EQ(ok, 0);
  ok = -1;
  // A folder gives empty text and ok 0, unlike damaged text, which gives ok 1.
  EXPECT_EQ(LoadTextFile(U16(dir.path()), &ok), u"");
  EXPECT_EQ(ok, 0);
}

// A FIFO or a device under the name of a file the programs read is no file: every reader says
// so at once instead of waiting for a writer (or reading a device for ever).
TEST(SpecialFiles, ReadersRefuseFifosAndDevicesAtOnce) {
  TempFolder dir;
  const std::string fifo = dir / "preferences.txt";
  ASSERT_TRUE(MakeFifo(fifo));
  using Reader = std::function<bool(const std::u16string&)>;  // true: the file was refused
  // Each reader returns true when it refused the path.
  const std::pair<const char*, Reader> readers[] = {
      {"OpenFileForReading",
       [](const std::u16string& p) { return OpenFileForReading(p) == nullptr; }},
      {"LoadTextFile",
       [](const std::u16string& p) {
         int ok = -1;
         return LoadTextFile(p, &ok).empty() && ok == 0;
       }},
      {"LoadImageFile", [](const std::u16string& p) { return LoadImageFile(p, -1) == nullptr; }},
      {"LoadImageStrip",
       [](const std::u16string& p) { return LoadImageStrip(p, 1, 1, 0, 1, -1) == nullptr; }},
      {"LoadSoundFile", [](const std::u16string& p) { return LoadSoundFile(p, 0) == nullptr; }},
      {"LoadDrawFont", [](const std::u16string& p) { return LoadDrawFont(p, 16, 4) == nullptr; }},
  };
  for (const auto& [name, reader] : readers) {
    SCOPED_TRACE(name);
    bool refused = false;
    // A false result from ReturnsUnaided is reported as the reader having waited on the FIFO.
    // refused is checked separately, because returning promptly is not enough: the reader must
    // also refuse.
    EXPECT_TRUE(ReturnsUnaided(fifo, [&] { refused = reader(U16(fifo)); })) << "waited on the FIFO";
    EXPECT_TRUE(refused);
    // /dev/zero never ends and /dev/null is empty, and each must be refused just like the FIFO.
    // Either one is skipped where it does not exist.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
      if (!std::filesystem::exists(device)) continue;
      // These reads run without ReturnsUnaided, so a reader that read /dev/zero would hang the
      // test here.
      EXPECT_TRUE(reader(U16(device))) << device;
    }
  }
}

// A file holding more than the reader's bound is refused whole, from its size; one up to the
// bound is read whole.
TEST(ReadRegularFile, RefusesAFileOverItsBound) {
  TempFolder dir;
  const std::string path = dir / "resource.lif";
  const struct {
    size_t size;
    bool read;
  } cases[] = {{0, true}, {999, true}, {1000, true}, {1001, false}, {200000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    std::string bytes(c.size, 'x');
    // Every 997th byte gets the low byte of its offset, so byte 0 is a NUL. Content cut short at a
    // NUL, or read from the wrong place, would therefore differ from bytes.
    for (size_t i = 0; i < bytes.size(); i += 997) bytes[i] = char(i);
    TempFolder::Write(path, bytes);
    // got starts out non-empty, so the test sees it cleared on a refusal and replaced on success.
    std::string got = "left over";
    EXPECT_EQ(platform_internal::ReadRegularFile(path, got, 1000), c.read);
    // A refused file leaves got empty, not holding its first 1000 bytes.
    EXPECT_TRUE(got == (c.read ? bytes : "")) << got.size() << " bytes";
  }
}

// Writing to a FIFO that nobody reads fails at once rather than waiting for a reader.
TEST(SpecialFiles, WritingToAFifoNobodyReadsFailsAtOnce) {
  TempFolder dir;
  const std::string fifo = dir / "liste.txt";
  ASSERT_TRUE(MakeFifo(fifo));
  Stream* s = nullptr;
  EXPECT_TRUE(ReturnsUnaided(fifo, [&] { s = OpenStreamForWriting(U16(fifo)); }));
  // CloseStreamHandle also takes null (see the test above), so this line works whichever way the
  // open went.
  CloseStreamHandle(s);
}

}  // namespace
