// A script is read whole before the program starts: a line that is not a
// valid action ends the run at once, naming the line, before any window.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::RunScript;

// Covers unknown actions, wrong argument counts, bad quoting, bad targets and bad values. Some
// cases differ by a hair: 70000 is all digits and is still refused as a target, byte FF is not
// UTF-8 at all, while C4 81 is valid UTF-8 for a character that code page 1252 lacks.
TEST(ScriptReader, RejectsLinesThatAreNoAction) {
  const uitest::ScriptCase cases[] = {
      {"clik 1002\n", "line 1: unknown action clik"},
      {"\"click\" 1002\n", "line 1: unknown action \"click\""},
      {"click\n", "line 1: expected: click TARGET"},
      {"click 1002 1003\n", "line 1: expected: click TARGET"},
      {"type 1001\n", "line 1: expected: type TARGET TEXT"},
      {"close now\n", "line 1: expected: close"},
      {"scroll 210 vert\n", "line 1: expected: scroll TARGET vert|horz CODE [POS]"},
      {"type 1001 \"abc\n", "line 1: a text has no closing quote"},
      {"type 1001 \"a\\qb\"\n", "line 1: unknown escape \\q"},
      {"type 1001 \"a\\x4\"\n", "line 1: \\x needs two hex digits"},
      {"type 1001 \"ab\"cd\n", "line 1: a quoted text must be followed by a blank"},
      {"type 1001 x\"ab\"\n", "line 1: bad text x\"ab\""},
      {"click 10x2\n",
       "line 1: bad target 10x2: expected a control id, template ids such as 103/1100, or a quoted text"},
      {"click 210/\n",
       "line 1: bad target 210/: expected a control id, template ids such as 103/1100, or a quoted text"},
      {"click 210/1101\"Name\"\n",
       "line 1: bad target 210/1101\"Name\": expected a control id, template ids such as 103/1100, or a quoted "
       "text"},
      {"click 70000\n",
       "line 1: bad target 70000: expected a control id, template ids such as 103/1100, or a quoted text"},
      {"key space\n", "line 1: unknown key space: expected enter, escape, tab or a letter, after shift+, ctrl+ or alt+"},
      {"key super+a\n", "line 1: unknown key super+a: expected enter, escape, tab or a letter, after shift+, ctrl+ or alt+"},
      {"key shift+\n", "line 1: unknown key shift+: expected enter, escape, tab or a letter, after shift+, ctrl+ or alt+"},
      {"answer maybe\n", "line 1: unknown answer maybe: expected ok cancel yes no"},
      {"scroll 210 diagonal top\n", "line 1: unknown scroll bar diagonal: expected vert horz"},
      {"scroll 210 vert up\n",
       "line 1: unknown scroll code up: expected lineup linedown pageup pagedown thumbposition thumbtrack top "
       "bottom endscroll"},
      {"scroll 210 vert thumbtrack\n", "line 1: a thumb position needs POS"},
      {"scroll 210 vert thumbtrack -5\n", "line 1: bad position -5: expected a number from 0 to 65535"},
      {"select 1002 #x\n", "line 1: bad item #x: expected #N or a text"},
      {"sysmenu about\n", "line 1: bad command id about"},
      {"type 1001 \"\xff\"\n", "line 1: the line is not UTF-8"},
      {"type 1001 \"\xc4\x81\"\n", "line 1: U+0101 is not in code page 1252"},
  };
  for (const uitest::ScriptCase& c : cases) {
    const uitest::ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.exitCode, 3) << c.script;
    // An opened dialog would have left its "opened" line here, so empty output shows that the
    // script was refused before any window came up.
    EXPECT_EQ(run.out, "") << c.script;
    // The whole of stderr is compared, so a second message or a warning about lines not reached
    // would fail the case too.
    EXPECT_EQ(run.err, "ui: error: " + c.expected + "\n") << c.script;
  }
}

TEST(ScriptReader, CountsCommentsAndBlankLinesInLineNumbers) {
  const uitest::ScriptRun run = RunScript("# a comment\n\n   \t\n  # indented comment\r\n  click 1003 now\n");
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "ui: error: line 5: expected: click TARGET\n");
}

TEST(ScriptReader, TakesTrimmedLinesWithWindowsLineEnds) {
  // Blanks around and between the words are dropped, but the one inside the quotes is kept. The
  // target is a label's text, and the typing lands in the edit that follows that label in the main
  // dialog. "Jo Ann" has 6 characters, within that edit's limit of 8.
  const uitest::ScriptRun run = RunScript("  # start\r\n\r\n\t type \"&Name:\"   \"Jo Ann\"  \r\n key   escape\r\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "dialog 200 \"Test Main\" opened\n"
            "app: name \"Jo Ann\"\n"
            "dialog 200 ended IDCANCEL\n");
}

TEST(ScriptReader, TurnsEscapesAndUtf8IntoCodePageText) {
  // \x92 and the UTF-8 of ’ are the same code-page byte; the transcript
  // shows both as ’.
  const uitest::ScriptRun run =
      RunScript("type 210/1101 \"a\\tb\\\\c\\\"d\\x92e\xe2\x80\x99\"\ndump 210/1101\nclose\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The dump escapes the tab, backslash and quote again, so the text reads as it was typed. The
  // rectangle is the template's 50,2,100,12 in dialog units, which fits base units of 7 by 13:
  // left 50*7/4 = 87.5, rounded to 88, right 88+175 = 263, top 2*13/8, rounded to 3, bottom 3+20 =
  // 23. A change of the panel's font or template changes these numbers.
  EXPECT_EQ(run.out,
            "dialog 200 \"Test Main\" opened\n"
            "edit 1101 \"a\\tb\\\\c\\\"d\xe2\x80\x99" "e\xe2\x80\x99\" at 88,3,263,23 focus font=Verdana,8 "
            "limit=30000\n"
            "dialog 200 ended IDCANCEL\n");
}

TEST(ScriptReader, ReportsAScriptThatCannotBeRead) {
  // One path does not exist and the other is a directory, which some systems let a program open
  // but not read, so checking the open alone would not be enough.
  for (const std::string& path : {std::string("/nonexistent/script.ui"), testing::TempDir()}) {
    const uitest::ScriptRun run = uitest::RunScriptFile(path);
    EXPECT_EQ(run.exitCode, 3) << path;
    EXPECT_EQ(run.out, "") << path;
    // The path is repeated exactly as given, and no line number appears, since no line was read.
    EXPECT_EQ(run.err, "ui: error: cannot read the script \"" + path + "\" that UI_SCRIPT names\n");
  }
}

}  // namespace
