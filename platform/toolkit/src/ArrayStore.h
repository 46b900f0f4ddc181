#pragma once
#include "toolkit/ProToolkit.h"

namespace toolkit {

// The element size of a toolkit array, or -1 for a handle that is none.
int ArrayElementSize(ProArray array);

}  // namespace toolkit
