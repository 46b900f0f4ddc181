/*
 * Checks the text and binary streams of the crt layer against the bytes on disk. Tests put raw
 * bytes into a TempDir with Write, open them by Windows path through Open, and compare what Chunks
 * collects; writing tests go the other way and compare with Read. A File closes its stream when
 * reset or destroyed, so tests that compare written bytes reset it first, or flush it. Failures
 * are told apart by a null result, errno, GetLastError and the feof and ferror flags.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "win/Crt.h"
#include "win/Testing.h"
#include "win/Windows.h"

namespace {

// Lets File own the stream. unique_ptr does not call its deleter on null, so a failed fopen can be
// held and tested like any other File.
struct Closer {
  void operator()(crt::FILE* file) const { crt::fclose(file); }
};
using File = std::unique_ptr<crt::FILE, Closer>;

File Open(const std::string& path, const char* mode) { return File(crt::fopen(path.c_str(), mode)); }

// Every chunk that fgets gives, until it gives null.
std::vector<std::string> Chunks(crt::FILE* file, int size) {
  std::vector<std::string> chunks;
  // The size counts the terminating null, so size 4 gives chunks of at most three characters.
  std::vector<char> buffer(static_cast<std::size_t>(size));
  while (crt::fgets(buffer.data(), size, file)) chunks.emplace_back(buffer.data());
  return chunks;
}

// One row of the table: the raw bytes on disk, how they are opened, the size passed to fgets and
// the chunks expected.
struct ReadCase {
  const char* what;
  std::string bytes;
  const char* mode;
  int size;
  std::vector<std::string> chunks;
};

class TextFile : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(TextFile, ReadsInChunksAsFgetsDoes) {
  // CR LF is turned into one character before it is counted. With size 4, "abc\r\n" fills the
  // first chunk with "abc", and the next call gives "\n" alone, never a stray CR.
  const ReadCase cases[] = {
      {"CR LF becomes a line feed", "a\r\nb\r\n", "r", 100, {"a\n", "b\n"}},
      {"a lone CR stays", "a\rb\r\n", "r", 100, {"a\rb\n"}},
      {"a lone CR at the end stays", "a\r", "r", 100, {"a\r"}},
      {"a bare LF ends a line too", "a\nb", "r", 100, {"a\n", "b"}},
      {"a last line without line end", "one\r\nlast", "rt", 100, {"one\n", "last"}},
      {"a long line goes on as further chunks", "abcdefg\r\nh", "r", 4, {"abc", "def", "g\n", "h"}},
      {"CR LF split by the chunk size", "abc\r\n", "r", 4, {"abc", "\n"}},
      {"an empty file gives nothing", "", "r", 100, {}},
      {"binary mode keeps CR LF", "a\r\nb", "rb", 100, {"a\r\n", "b"}},
      {"Ctrl-Z ends the file in text mode", "a\r\nb\x1a\r\nc\r\n", "r", 100, {"a\n", "b"}},
      {"binary mode reads past Ctrl-Z", "a\x1a" "b", "rb", 100, {"a\x1a" "b"}},
  };
  for (const ReadCase& c : cases) {
    dir.Write("in.txt", c.bytes);
    // Each round rewrites in.txt; the stream of the round before is already closed, as its File
    // lives only inside the loop body.
    File file = Open(dir.Win("in.txt"), c.mode);
    ASSERT_TRUE(file) << c.what;
    EXPECT_EQ(Chunks(file.get(), c.size), c.chunks) << c.what;
    // Chunks stops at the first null, which an error would cause as well. The two flags show that
    // the end of the file was the reason.
    EXPECT_TRUE(crt::feof(file.get())) << c.what;
    EXPECT_FALSE(crt::ferror(file.get())) << c.what;
  }
}

TEST_F(TextFile, ChunkOfSizeOneIsEmptyText) {
  dir.Write("in.txt", "ab");
  File file = Open(dir.Win("in.txt"), "r");
  char buffer[1] = {'x'};
  // Size 1 has room for the terminator alone. The call still succeeds and returns the buffer
  // rather than null, so a loop that waits for null would not end here.
  EXPECT_EQ(crt::fgets(buffer, 1, file.get()), buffer);
  EXPECT_EQ(buffer[0], '\0');
}

TEST_F(TextFile, WritesLineEndsAsCrLfInTextMode) {
  File file = Open(dir.Win("out.zelm"), "w");
  ASSERT_TRUE(file);
  EXPECT_EQ(crt::fputs("A x\nB", file.get()), 0);
  // "C", a space, "--NA--" and the line feed make 1 + 1 + 6 + 1 = 9; the CR added on the way to
  // disk is not counted.
  EXPECT_EQ(crt::fprintf(file.get(), "%s %s\n", "C", "--NA--"), 9);  // characters before CR LF
  // Closing writes out what the stream still buffers; read earlier, the file could look empty or
  // cut short.
  file.reset();
  EXPECT_EQ(dir.Read("out.zelm"), "A x\r\nBC --NA--\r\n");

  file = Open(dir.Win("out.zelm"), "a");
  crt::fputs("D\n", file.get());
  file.reset();
  EXPECT_EQ(dir.Read("out.zelm"), "A x\r\nBC --NA--\r\nD\r\n");

  file = Open(dir.Win("out.bin"), "wb");
  // In binary mode nothing is added: the bare LF stays bare and the given CR LF is not doubled.
  crt::fputs("a\nb\r\n", file.get());
  file.reset();
  EXPECT_EQ(dir.Read("out.bin"), "a\nb\r\n");
}

TEST_F(TextFile, WhatTextModeWritesReadsBack) {
  const std::string lines = "name value\n\n  blanks  \nlast";
  File out = Open(dir.Win("f.txt"), "w");
  crt::fputs(lines.c_str(), out.get());
  out.reset();
  File in = Open(dir.Win("f.txt"), "r");
  std::string back;
  // Size 6 cuts the text into pieces of up to five characters: "name ", "value", "\n", "\n", "
  // bla", "nks  ", "\n", "last". Joined, they must give back each blank and empty line.
  for (const std::string& chunk : Chunks(in.get(), 6)) back += chunk;
  EXPECT_EQ(back, lines);
}

TEST_F(TextFile, OpensWhateverLetterCaseTheNameHas) {
  dir.MakeDir("team");
  dir.Write("team/b.ZELM", "X 1\r\n");
  File file = Open(dir.Win("TEAM/B.zelm"), "r");
  ASSERT_TRUE(file);
  EXPECT_EQ(Chunks(file.get(), 100), std::vector<std::string>{"X 1\n"});

  // Replacing an existing file keeps its name; a new one takes the name given.
  Open(dir.Win("Team/B.Zelm"), "w");
  // The returned File is a temporary that closes at the end of the statement; opening with "w" is
  // enough to empty or create the file.
  Open(dir.Win("Team/New.Zelm"), "w");
  EXPECT_TRUE(dir.Exists("team/b.ZELM"));
  EXPECT_EQ(dir.Read("team/b.ZELM"), "");
  EXPECT_TRUE(dir.Exists("team/New.Zelm"));
}

TEST_F(TextFile, ReadOnlyFileRefusesWritingAndKeepsItsContent) {
  dir.Write("locked.zelm", "OLD 1");
  dir.MakeReadOnly("locked.zelm");
  for (const char* mode : {"w", "a", "r+", "wb"}) {
    // Cleared in each round, so that EACCES left by the mode before cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(Open(dir.Win("LOCKED.zelm"), mode)) << mode;
    EXPECT_EQ(errno, EACCES) << mode;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << mode;
  }
  EXPECT_EQ(dir.Read("locked.zelm"), "OLD 1");
  EXPECT_TRUE(Open(dir.Win("locked.zelm"), "r"));
}

TEST_F(TextFile, PathsThatNameNoFileFailToOpen) {
  dir.MakeDir("sub");
  struct Case {
    const char* what;
    std::string path;
    const char* mode;
  };
  const Case cases[] = {
      {"a missing file", dir.Win("missing.txt"), "r"},
      {"a file in a missing folder", dir.Win("nofolder/new.txt"), "w"},
      {"a folder", dir.Win("sub"), "r"},
      {"a folder for writing", dir.Win("sub"), "w"},
      {"a drive letter", "C:\\temp\\x.txt", "w"},
      {"an empty path", "", "r"},
  };
  for (const Case& c : cases) EXPECT_FALSE(Open(c.path, c.mode)) << c.what;
  // Opening for writing creates a file but not the folders on the way to it.
  EXPECT_FALSE(dir.Exists("nofolder"));
}

TEST_F(TextFile, ReadingAWriteOnlyFileIsAnError) {
  File file = Open(dir.Win("w.txt"), "w");
  char buffer[8];
  EXPECT_EQ(crt::fgets(buffer, sizeof buffer, file.get()), nullptr);
  EXPECT_TRUE(crt::ferror(file.get()));
}

// The hook fails the nth fgets from when it is set, once, over every file.
TEST_F(TextFile, AnInjectedReadErrorIsAnErrorNotTheEnd) {
  dir.Write("in.txt", "a\r\nb\r\nc\r\n");
  File file = Open(dir.Win("in.txt"), "r");
  // Counting starts here, so the first fgets below succeeds and the second fails, although two
  // more lines are left in the file.
  winlayer::FailTextReadForTesting(2);
  char buffer[8];
  EXPECT_STREQ(crt::fgets(buffer, sizeof buffer, file.get()), "a\n");
  errno = 0;
  EXPECT_EQ(crt::fgets(buffer, sizeof buffer, file.get()), nullptr);
  EXPECT_EQ(errno, EIO);
  EXPECT_TRUE(crt::ferror(file.get()));
  EXPECT_FALSE(crt::feof(file.get()));
  // The hook has fired by now, so a new stream over the same file reads all three lines.
  File other = Open(dir.Win("in.txt"), "r");
  EXPECT_EQ(Chunks(other.get(), 8), (std::vector<std::string>{"a\n", "b\n", "c\n"}));
  EXPECT_FALSE(crt::ferror(other.get()));
}

TEST_F(TextFile, CommitHandsAWrittenFileToTheDisk) {
  File file = Open(dir.Win("out.txt"), "w");
  ASSERT_TRUE(file);
  EXPECT_EQ(crt::fputs("a\n", file.get()), 0);
  // fflush moves the text from the stream's buffer to the descriptor, and _commit then works on
  // that descriptor. The order matters, as _commit knows nothing of text still in the stream.
  EXPECT_EQ(crt::fflush(file.get()), 0);
  EXPECT_EQ(crt::_commit(crt::_fileno(file.get())), 0);
  EXPECT_EQ(dir.Read("out.txt"), "a\r\n");
  EXPECT_EQ(crt::_commit(-1), -1);
}

TEST_F(TextFile, InvalidArgumentsEndTheProcess) {
  dir.Write("in.txt", "a");
  File file = Open(dir.Win("in.txt"), "r");
  char buffer[4];
  // EXPECT_DEATH runs the call in a child process, so this process and its open file go on to the
  // next check. Size 0 has no room even for the terminator, unlike size 1.
  EXPECT_DEATH(crt::fgets(buffer, 0, file.get()), "crt: invalid parameter passed to fgets");
  EXPECT_DEATH(crt::fgets(buffer, 4, nullptr), "crt: invalid parameter passed to fgets");
  EXPECT_DEATH(crt::fopen(dir.Win("in.txt").c_str(), "rx"), "crt: invalid parameter passed to fopen");
}

}  // namespace
