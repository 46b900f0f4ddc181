#include "dialog/QuorvelButton.h"

#include "data/Config.h"
#include "data/Tables.h"
#include "dialog/QuorvelDlg.h"

int OnQuorvelButton(void*, int) {
  // A reader that fails has shown its own message.
  if (!ReadConfig()) return 0;
  if (!LoadTables()) return 0;
  CQuorvelDlg dialog;
  dialog.DoModal();
  return 0;
}
