#pragma once
// The table of predefined parameters of the current model's kind:
// part_par_table, assy_par_table or draw_par_table.
#include <string>
#include <string_view>

#include "data/Records.h"
#include "win/CString.h"

// The chosen table's path and its name for the messages; they keep the last
// choice between presses of the button.
extern std::string g_parTablePath;
extern std::string g_parTableName;
// The location that the table readers show when a table cannot be opened.
extern CString g_msgDir;

// Picks the table of the current model's kind; a model of another kind
// changes nothing.
void ChooseParTable();

// Reads the chosen table, one PredefParam per row, into the list that begins
// at first; count becomes the number of rows stored. False after an error
// message when the file cannot be opened, a line is not a valid row or no
// row is found; the rows stored before a bad line stay linked and counted.
bool ReadParTable(PredefParam& first, int& count);

// A name of at most 32 characters, a maximum length of at least 1 and the
// flag Y or N.
bool CheckParRow(std::string_view name, int maxLength, char flag);

// Whether the text consists of exactly n fields separated by blanks; a tab
// belongs to the field it stands in.
bool HasFieldCount(std::string_view line, int n);

// g_msgDir := the path less its last cut characters, which are the name of
// the table that could not be opened.
void SetMsgDir(const std::string& path, std::size_t cut);
