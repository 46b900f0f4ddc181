// Targets in scripted runs: control ids of the active dialog, paths
// through its panels, and the texts a person reads on a push button or on
// the label beside a box.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

using uitest::ExpectErrors;
using uitest::ExpectTranscripts;

const std::string kSaved =
    "box \"TEST\" information ok \"Saved \xe2\x80\x99" "1\xe2\x80\x99\\n\\\"done\\\"\" -> ok\n"
    "dialog 200 ended IDOK\n";

TEST(Targets, FindControlsByWhatThePersonReads) {
  // The exact caption "&Name:" names the first such label in creation
  // order, the main dialog's; a path reaches the panel's own. A caption
  // matches exactly or, when one control alone reads so, as it shows:
  // the & marks dropped, && as &, blanks run together and trimmed.
  ExpectTranscripts({
      {"type \"&Name:\" main\ntype 210/\"Name:\" panel\ndump 1001\ndump 210/1101\nclose\n",
       "app: name \"main\"\n"
       "edit 1001 \"main\" at 75,11,195,31 font=MS Sans Serif,8 limit=8\n"
       "edit 1101 \"panel\" at 88,3,263,23 focus font=Verdana,8 limit=30000\n"
       "dialog 200 ended IDCANCEL\n"},
      {"click \"Save & Quit\"\nanswer ok\n", kSaved},
      {"click \"Save && Quit\"\nanswer ok\n", kSaved},
      {"click \"  Save   &  Quit \"\nanswer ok\n", kSaved},
  });
  // Shown as "Name:", the label of the main dialog and the panel's alike.
  ExpectErrors({{"type \"Name:\" x\n",
                 "line 1: dialog 200 \"Test Main\" has 2 controls shown as \"Name:\": edit 1001 beside \"&Name:\", "
                 "edit 210/1101 beside \"&Name:\""}});
}

TEST(Targets, AreLookedForInTheInnermostModalDialog) {
  ExpectTranscripts({{"click \"Open &Child\"\ntype \"Text\" hi\nkey enter\nclose\n",
                      "dialog 220 \"Child\" opened\ndialog 220 ended IDOK\ndialog 200 ended IDCANCEL\n"}});
  ExpectErrors({{"click 1004\nclick 1004\n", "line 2: dialog 220 \"Child\" has no control 1004"}},
               "dialog 220 \"Child\" opened\n");
}

TEST(Targets, ThatDoNotExistEndTheRun) {
  ExpectErrors({
      // A group box is no push button, and its caption is no label.
      {"click \"Group\"\n", "line 1: dialog 200 \"Test Main\" has no control \"Group\""},
      {"click 9999\n", "line 1: dialog 200 \"Test Main\" has no control 9999"},
      {"click 999/1\n", "line 1: dialog 200 \"Test Main\" has no panel 999"},
      {"click 1001/1\n", "line 1: dialog 200 \"Test Main\" has no panel 1001"},
      {"click 210/9\n", "line 1: panel 210 has no control 9"},
      {"click 210/\"Kind\"\n", "line 1: panel 210 has no control \"Kind\""},
  });
}

}  // namespace
