#pragma once
// Every message of the program is a box with the caption "QUORVEL" and no
// owner window, so the dialog behind it stays usable.
#include "win/Windows.h"

inline int ShowMessage(LPCSTR text, UINT type) { return MessageBoxA(nullptr, text, "QUORVEL", type); }
inline int ShowError(LPCSTR text) { return ShowMessage(text, MB_ICONERROR | MB_OK); }
