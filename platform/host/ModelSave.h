#pragma once
#include <string>

#include "HostModel.h"

namespace host {

// Writes the model back to its file in the model file's syntax. The new
// text goes to a temporary file beside the old one, which then replaces it,
// so a save that fails leaves the old file whole. A file whose owner may not
// write it is read-only, whoever runs the host.
bool SaveModelFile(const HostModel& model, std::string& error);

}  // namespace host
