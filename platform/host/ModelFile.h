#pragma once
// The model file: one item per line.
//   kind part|assembly|drawing|N      first, once
//   material NAME                     parts only, any number, in order
//   string NAME VALUE                 VALUE: the rest after one blank
//   double NAME 2.5 / integer NAME 4 / bool NAME yes|no
// Blank lines and lines that start with # are skipped; other lines are taken
// as they are, blanks and every byte included.
#include <string>
#include <string_view>

#include "HostModel.h"

namespace host {

// Reads the model file at path; on failure an error "PATH:LINE: reason".
bool ReadModelFile(const std::string& path, HostModel& model, std::string& error);
// The same for text already read; `name` stands for the file in errors.
bool ParseModel(std::string_view name, std::string_view text, HostModel& model, std::string& error);

// The model in the file's syntax: the kind, the materials, then the
// parameters in their order, one line each.
std::string FormatModel(const HostModel& model);

}  // namespace host
