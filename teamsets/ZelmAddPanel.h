#pragma once
// The row panel of the ZELM Add dialog: a label and an empty edit box for
// each team parameter named in zelm_table, scrolled vertically.
#include "teamsets/ZelmPanel.h"
#include "win/Afx.h"

class CZelmAddPanel : public CZelmPanel {
 public:
  // The panel holds at most this many rows; the rest of a longer
  // zelm_table is not built.
  static constexpr int kMaxRows = 100;

  // Creates the panel's window as a child of the parent; its rows exist
  // when the constructor returns.
  explicit CZelmAddPanel(CWnd* parent);
  ~CZelmAddPanel() override;

  BOOL OnInitDialog() override;

  // Writes the rows into teamDir\name.zelm. False after the writer's
  // message when the file could not be written.
  bool SaveZelmFile(const CString& name);

  // Whether zelm_table names more team parameters than the panel shows.
  bool HasUnbuiltNames() const { return m_nTeamNames > Rows(); }

 private:
  int m_nTeamNames = 0;
};
