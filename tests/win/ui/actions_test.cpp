// The person's actions in scripted runs, each done by the messages the
// real action sends; the test dialog's handlers say what arrived.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::ExpectErrors;
using uitest::ExpectTranscripts;

TEST(Actions, TypeSelectAndClickAsAPersonWould) {
  // The edit box refuses what passes its limit of 8; the combo box is
  // filled when it gets the focus, so only the first select refills it.
  ExpectTranscripts({{"type \"&Name:\" \"abcdefghij\"\n"
                      "select \"Kind\" Part\n"
                      "select 1002 #3\n"
                      "select 1002 \"Draw\xe2\x80\x99ing\"\n"
                      "click \"OK\"\n",
                      "app: name \"abcdefgh\"\n"
                      "app: kinds filled\n"
                      "app: kind #1 \"Part\"\n"
                      "app: kind changed\n"
                      "app: kind #3 \"Draw\xe2\x80\x99ing\"\n"
                      "app: kind changed\n"
                      "app: kind #3 \"Draw\xe2\x80\x99ing\"\n"
                      "app: kind changed\n"
                      "dialog 200 ended IDOK\n"}});
}

TEST(Actions, KeysCloseBoxAndSystemMenuReachTheDialog) {
  ExpectTranscripts({
      // Enter in the edit box presses the default push button, OK.
      {"key enter\n", "dialog 200 ended IDOK\n"},
      // Enter presses the push button that has the focus.
      {"focus 2\nkey enter\n", "dialog 200 ended IDCANCEL\n"},
      {"key escape\n", "dialog 200 ended IDCANCEL\n"},
      {"close\n", "dialog 200 ended IDCANCEL\n"},
      {"sysmenu 16\nsysmenu 0xF060\n", "app: about\ndialog 200 ended IDCANCEL\n"},
  });
}

TEST(Actions, KeysGoToTheInnermostDialogAroundTheFocus) {
  // Escape in the panel's edit box ends the panel, not the main dialog.
  ExpectErrors({{"focus 210/1101\nkey escape\nclick 210/1101\n", "line 3: edit 210/1101 is in a hidden window"}});
  // The child dialog has no tab stop, so none of its controls has the
  // focus: the keys go to the child, the active window, as system keys,
  // which the dialog manager does not turn into IDCANCEL or IDOK.
  ExpectTranscripts({{"click \"Open &Child\"\nkey escape\nkey enter\nclose\nclose\n",
                      "dialog 220 \"Child\" opened\ndialog 220 ended IDCANCEL\n"
                      "dialog 200 ended IDCANCEL\n"}});
}

TEST(Actions, TabShiftTabAndMnemonicsAreKeysOfTheScript) {
  // The combo box fills its list each time it gets the focus; Alt+W
  // presses "&Warn", Alt+N focuses the edit box after the label "&Name:",
  // and a letter alone is typed there.
  ExpectTranscripts({{"focus 1001\nkey tab\nkey shift+tab\nkey tab\nkey tab\nkey alt+w\nanswer ok\nkey alt+n\nkey j\n"
                      "dump 1001\nclose\n",
                      "app: kinds filled\napp: kinds filled\n"
                      "box \"TEST\" warning okcancel \"Careful\" -> ok\napp: warn -> 1\n"
                      "app: name \"j\"\n"
                      "edit 1001 \"j\" at 75,11,195,31 focus font=MS Sans Serif,8 limit=8\n"
                      "dialog 200 ended IDCANCEL\n"}});
  ExpectErrors({{"select 1002 #0\nkey p\n", "line 2: a letter typed into combo box 1002 is not supported: use select"}},
               "app: kinds filled\napp: kind #0 \"--Select--\"\napp: kind changed\n");
  ExpectErrors({{"click \"Ask\"\nkey tab\n",
                 "line 2: message box \"TEST\" \"Really ask?\" takes enter and escape; answer it with answer"}});
}

TEST(Actions, ScrollAWindowByItsOwnScrollBar) {
  ExpectTranscripts({
      {"scroll 210 vert thumbposition 120\nscroll 210 vert linedown\nscroll 210 vert endscroll\ndump 210\nclose\n",
       "app: panel vscroll 4 120\n"
       "app: panel vscroll 1 0\n"
       "app: panel vscroll 8 0\n"
       "window 210 \"\" at 359,377 size 306,98 vscroll=0..200 page=50 pos=130\n"
       "  static -1 \"&Name:\" at 7,7,77,20 font=Verdana,8\n"
       "  edit 1101 \"\" at 88,3,263,23 font=Verdana,8 limit=30000\n"
       "  static -1 \"Note\" at 7,33,77,46 font=Verdana,8\n"
       "  edit 1102 \"fixed\" at 88,29,263,49 font=Verdana,8 limit=30000\n"
       "  static -1 \"Secret\" at 7,59,77,72 font=Verdana,8\n"
       "  edit 1103 \"\" at 88,55,263,75 hidden font=Verdana,8 limit=30000\n"
       "dialog 200 ended IDCANCEL\n"},
  });
  // The thumb goes no further than the bar's last position, 200 - (50 - 1).
  ExpectErrors({{"scroll 210 vert thumbposition 152\n",
                 "line 1: the thumb of panel 210's vertical scroll bar goes from 0 to 151, not to 152"}});
}

TEST(Actions, RefuseWhatTheControlCannotTake) {
  ExpectErrors({
      {"click 1005\n", "line 1: button 1005 is disabled"},
      {"type 210/1103 x\n", "line 1: edit 210/1103 is hidden"},
      {"type 210/1102 x\n", "line 1: cannot type into edit 210/1102: it is read-only"},
      {"type 1001 \"a\\nb\"\n", "line 1: cannot type into edit 1001: a single-line edit box takes no line break"},
      {"click 1001\n", "line 1: cannot click edit 1001: it is not a push button"},
      {"select 1001 x\n", "line 1: cannot select in edit 1001: it is not a combo box"},
      {"focus 1006\n", "line 1: cannot focus frame 1006: it takes no focus"},
      {"scroll 1001 vert top\n", "line 1: edit 1001 has no vertical scroll bar"},
      {"scroll 1002 vert top\n", "line 1: combo 1002 has no vertical scroll bar"},
      {"scroll 210 horz top\n", "line 1: panel 210 has no horizontal scroll bar"},
      {"answer ok\n", "line 1: no message box is open"},
      {"sysmenu 99\n", "line 1: dialog 200 \"Test Main\" has no system-menu item 99"},
  });
}

TEST(Actions, LookForAnItemAfterTheFocusFilledTheList) {
  ExpectErrors(
      {
          {"select 1002 Nope\n", "line 1: combo 1002 has no item \"Nope\""},
          {"select 1002 #9\n", "line 1: combo 1002 has no item #9 (it has 4)"},
      },
      "app: kinds filled\n");
}

}  // namespace
