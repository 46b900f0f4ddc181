// `dump` shows the screen as it is at that moment: the dialog in screen
// pixels, then every window below it in its parent's client pixels, with
// the state that a person would see.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::RunScript;

using uitest::kMainOpened;

// The main dialog's windows from the Kind combo box to the panel, with the
// combo box's line given.
std::string MainDialog(const std::string& nameEdit, const std::string& combo, const std::string& panelEdit) {
  // The three arguments are pasted between whole lines, so each must bring its own indent and end
  // in \n: two spaces for a window of the dialog, four for one inside panel 210. Nesting also
  // moves the origin: the panel stands at 12,114 in the dialog, and its edit box at 88,3 counts
  // from the panel's own client corner.
  return "window 200 \"Test Main\" at 344,241 size 336,285\n"
         "  static -1 \"&Name:\" at 11,15,71,28 font=MS Sans Serif,8\n" +
         nameEdit +
         "  static -1 \"Kind\" at 11,44,71,57 font=MS Sans Serif,8\n" + combo +
         "  button 1003 \"&Ask\" at 210,11,315,34 font=MS Sans Serif,8\n"
         "  button 1004 \"Open &Child\" at 210,41,315,64 font=MS Sans Serif,8\n"
         "  button 1005 \"Locked\" at 210,70,315,93 disabled font=MS Sans Serif,8\n"
         "  button 1008 \"&Warn\" at 75,70,195,93 font=MS Sans Serif,8\n"
         "  button 1007 \"Save && Quit\" at 30,228,135,251 font=MS Sans Serif,8\n"
         "  button 1 \"OK\" at 150,228,225,251 default font=MS Sans Serif,8\n"
         "  button 2 \"Cancel\" at 240,228,315,251 font=MS Sans Serif,8\n"
         "  groupbox -1 \"Group\" at 5,98,326,220 font=MS Sans Serif,8\n"
         "  frame 1006 \"\" at 12,114,318,212 font=MS Sans Serif,8\n"
         "  panel 210 \"\" at 12,114,318,212 font=Verdana,8 vscroll=0..200 page=50 pos=0\n"
         "    static -1 \"&Name:\" at 7,7,77,20 font=Verdana,8\n" +
         panelEdit +
         "    static -1 \"Note\" at 7,33,77,46 font=Verdana,8\n"
         "    edit 1102 \"fixed\" at 88,29,263,49 font=Verdana,8 limit=30000\n"
         "    static -1 \"Secret\" at 7,59,77,72 font=Verdana,8\n"
         "    edit 1103 \"\" at 88,55,263,75 hidden font=Verdana,8 limit=30000\n";
}

// sel counts from 0, so sel=1 is "Part". The three escaped bytes are one UTF-8 apostrophe; the i
// after them is no hex digit, so it ends the last escape.
const std::string kItems = "items=[\"--Select--\",\"Part\",\"Assembly\",\"Draw\xe2\x80\x99ing\"] sel=1";

// The dialog is dumped untouched: focus on the name box, no items in the combo box and so sel=-1,
// and no colours on the panel's edit box.
TEST(Dump, ShowsEveryWindowOfTheActiveDialog) {
  const uitest::ScriptRun run = RunScript("dump\nclose\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kMainOpened +
                         MainDialog("  edit 1001 \"\" at 75,11,195,31 focus font=MS Sans Serif,8 limit=8\n",
                                    "  combo 1002 \"\" at 75,41,195,139 font=MS Sans Serif,8 items=[] sel=-1\n",
                                    "    edit 1101 \"\" at 88,3,263,23 font=Verdana,8 limit=30000\n") +
                         "dialog 200 ended IDCANCEL\n");
}

TEST(Dump, ShowsTheColoursOfAPaintAtThatMoment) {
  // The panel paints "bad" in red on yellow; once the text is good again
  // the next paint sets no colours.
  const uitest::ScriptRun run = RunScript(
      "type 210/\"Name:\" bad\nselect 1002 #1\ndump\ntype 210/1101 good\ndump 210/1101\ndump 1002\nclose\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The select step fills the list before it chooses, so the app lines come ahead of the dump. It
  // also takes the focus, which the second type step moves back to the panel. Colours have red in
  // the low byte: 0x0000FF is red, 0x00FFFF red plus green, so yellow.
  EXPECT_EQ(run.out,
            kMainOpened + "app: kinds filled\napp: kind #1 \"Part\"\napp: kind changed\n" +
                MainDialog("  edit 1001 \"\" at 75,11,195,31 font=MS Sans Serif,8 limit=8\n",
                           "  combo 1002 \"Part\" at 75,41,195,139 focus font=MS Sans Serif,8 " + kItems + "\n",
                           "    edit 1101 \"bad\" at 88,3,263,23 font=Verdana,8 fg=0x0000FF bg=0x00FFFF "
                           "limit=30000\n") +
                "edit 1101 \"good\" at 88,3,263,23 focus font=Verdana,8 limit=30000\n"
                "combo 1002 \"Part\" at 75,41,195,139 font=MS Sans Serif,8 " +
                kItems + "\ndialog 200 ended IDCANCEL\n");
}

TEST(Dump, ShowsAMultiLineBoxWithTheLineBreaksItStores) {
  // The doubled backslashes leave \n and \r as escapes for the script to read. A lone line feed, a
  // lone carriage return and the pair each come out as one \r\n.
  const uitest::ScriptRun run = RunScript("type 210/1101 \"one\\ntwo\\rthree\\r\\n\"\ndump 210/1101\nclose\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kMainOpened +
                         "edit 1101 \"one\\r\\ntwo\\r\\nthree\\r\\n\" at 88,3,263,23 focus font=Verdana,8 "
                         "limit=30000\n"
                         "dialog 200 ended IDCANCEL\n");
}

}  // namespace
