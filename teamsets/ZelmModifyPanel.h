#pragma once
// The row panel of the ZELM Modify dialog: a label and an edit box for each
// entry of the ZELM file read last (g_pZelmEntries), scrolled vertically.
#include "teamsets/ZelmPanel.h"
#include "win/Afx.h"

class CZelmModifyPanel : public CZelmPanel {
 public:
  // The panel holds at most this many rows; the entries of a longer file
  // beyond them are not shown.
  static constexpr int kMaxRows = 1000;

  // Creates the panel's window as a child of the parent; its rows exist
  // when the constructor returns.
  explicit CZelmModifyPanel(CWnd* parent);
  ~CZelmModifyPanel() override;

  BOOL OnInitDialog() override;

  // Writes the rows into teamDir\fileName (the name with its extension).
  // False after a message when the file could not be written, or when the
  // panel does not show every entry of the file, whose rest would be lost.
  bool SaveZelmFile(const CString& fileName);

  // Whether the file read last has more entries than the panel shows.
  bool ShowsPartOfFile() const { return m_nFileEntries > Rows(); }
  int FileEntries() const { return m_nFileEntries; }

 private:
  int m_nFileEntries = 0;  // entries of the list the rows were built from
};

// Told when a ZELM file has more entries than the Modify panel shows.
inline constexpr const char* kZelmPartShownFormat =
    "This Zelm file holds %d parameters. Only the first %d are shown, and the file cannot be saved from this "
    "window: saving would remove the other parameters from it.";
CString ZelmPartShownMessage(int entries);
