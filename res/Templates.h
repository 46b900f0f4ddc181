#pragma once
// The pieces of the module's resource table, one per group of dialogs.
#include "win/Resource.h"

void AppendMainDialogResources(winlayer::ResourceModule& module);  // 100, 101-104, 128, 141, 145
void AppendZelmResources(winlayer::ResourceModule& module);        // 132-137
