#pragma once
// Everything the system's dialogs use of the framework.
#include "win/CFileFind.h"
#include "win/CString.h"
#include "win/CTime.h"
#include "win/Controls.h"
#include "win/Dialog.h"
#include "win/Gdi.h"
#include "win/MessageMap.h"
#include "win/WinApp.h"
#include "win/Windows.h"
#include "win/Wnd.h"
