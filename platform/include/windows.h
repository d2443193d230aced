#pragma once

// The part of the Windows API that this program uses, for hosts that are not Windows. The names,
// types, constant values and message numbers are those of the documented Windows API, so that
// code written against the real <windows.h> compiles unchanged against this one.

#include "winbase.h"
#include "windef.h"
#include "wingdi.h"
#include "winuser.h"
