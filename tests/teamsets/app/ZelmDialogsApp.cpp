// A test program that opens one ZELM dialog, as the main dialog's buttons
// do, for scripted runs without the host:
//   ZELM_TEST_DIALOGS  the dialogs to open one after the other: add, modify,
//                      delete (blank-separated)
//   ZELM_TEST_TEAM_DIR the team directory (teamDir) in its Windows form
//   ZELM_TEST_NAMES    the team names of zelm_table, blank-separated, or
//                      "#N" for the names P1 to PN
//   ZELM_TEST_REMOVE_ON_OPEN a file of the team directory that someone else
//                      deletes once the Modify or Delete dialog has listed
//                      the folder
//   ZELM_TEST_FAIL_READ N: the Nth line read from a text file fails as an
//                      I/O error does
// After each dialog it writes "app: entries N" with g_nZelmEntries and the
// entries of the list read last as "app: entry NAME=VALUE".
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "data/Records.h"
#include "teamsets/ZelmAddDlg.h"
#include "teamsets/ZelmDeleteDlg.h"
#include "teamsets/ZelmFile.h"
#include "teamsets/ZelmModifyDlg.h"
#include "win/Testing.h"
#include "win/internal/Screen.h"

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::unique_ptr<ParamTables> TeamNames(const std::string& list) {
  auto tables = std::make_unique<ParamTables>();
  tables->zelmNames = std::make_unique<ZelmEntry>();
  std::istringstream words(list.size() > 1 && list[0] == '#' ? std::string() : list);
  const int generated = list.size() > 1 && list[0] == '#' ? std::stoi(list.substr(1)) : 0;
  ZelmEntry* last = nullptr;
  auto add = [&](const std::string& name) {
    if (last) {
      last->next = std::make_unique<ZelmEntry>();
      last = last->next.get();
    } else {
      last = tables->zelmNames.get();
    }
    last->name = name;
    ++tables->zelmNameCount;
  };
  for (std::string word; words >> word;) add(word);
  for (int i = 1; i <= generated; ++i) add(std::string("P").append(std::to_string(i)));
  return tables;
}

// A ZELM dialog of a team whose directory changes behind it: the file goes
// once the dialog has opened and listed the folder.
template <typename Dialog>
class CChangedDir : public Dialog {
 protected:
  BOOL OnInitDialog() override {
    const BOOL result = Dialog::OnInitDialog();
    const std::string gone = Env("ZELM_TEST_REMOVE_ON_OPEN");
    if (!m_bRemoved && !gone.empty()) DeleteFileA(ZelmFilePath(gone.c_str()));
    m_bRemoved = true;
    return result;
  }

 private:
  bool m_bRemoved = false;
};

void ReportList() {
  winlayer::TranscriptLine("app: entries " + std::to_string(g_nZelmEntries));
  int shown = 0;
  for (const ZelmEntry* e = g_pZelmEntries.get(); e && shown < g_nZelmEntries && shown < 5; e = e->next.get(), ++shown)
    winlayer::TranscriptLine("app: entry " + winlayer::Quote(e->name) + "=" + winlayer::Quote(e->value));
}

void Open(const std::string& which) {
  if (which == "add") {
    CZelmAddDlg dialog;
    dialog.DoModal();
  } else if (which == "modify") {
    // The main dialog opens the Modify dialog with no list held.
    g_pZelmEntries.reset();
    CChangedDir<CZelmModifyDlg> dialog;
    dialog.DoModal();
  } else if (which == "delete") {
    CChangedDir<CZelmDeleteDlg> dialog;
    dialog.DoModal();
  } else {
    winlayer::TranscriptLine("app: no such dialog " + which);
    return;
  }
  ReportList();
}

class CZelmDialogsApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    g_pConfig = std::make_unique<ConfigPaths>();
    g_pConfig->teamDir = Env("ZELM_TEST_TEAM_DIR");
    g_pTables = TeamNames(Env("ZELM_TEST_NAMES"));
    if (const std::string nth = Env("ZELM_TEST_FAIL_READ"); !nth.empty())
      winlayer::FailTextReadForTesting(std::stoi(nth));
    std::istringstream dialogs(Env("ZELM_TEST_DIALOGS"));
    for (std::string which; dialogs >> which;) Open(which);
    g_pTables.reset();
    g_pZelmEntries.reset();
    g_pConfig.reset();
    return FALSE;
  }
};

CZelmDialogsApp theApp;

}  // namespace
