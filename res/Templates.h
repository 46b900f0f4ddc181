#pragma once
// The module's resource table, filled by one function per group of dialogs.
#include "win/Resource.h"

void AppendMainDialogResources(winlayer::ResourceModule& module);  // 100, 101-104, 128, 141, 145
void AppendZelmResources(winlayer::ResourceModule& module);        // 132-137
