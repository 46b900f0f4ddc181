#pragma once
// What the host records when the program starts: its greeting, then the
// menu files and the QUORVEL button of the part, assembly and drawing menus.
inline constexpr const char* kStartRecord =
    "Hello version=1\n"
    "MenuFileRegister menu=\"part\" file=\"part.mnu\" -> status=0 id=1\n"
    "MenuAuxfileRegister menu=\"part\" file=\"part.aux\" -> status=0 id=2\n"
    "MenubuttonActionSet menu=\"part\" button=\"QUORVEL\" action=1 -> status=0\n"
    "MenuFileRegister menu=\"assembly\" file=\"assembly.mnu\" -> status=0 id=3\n"
    "MenuAuxfileRegister menu=\"assembly\" file=\"assembly.aux\" -> status=0 id=4\n"
    "MenubuttonActionSet menu=\"assembly\" button=\"QUORVEL\" action=2 -> status=0\n"
    "MenuFileRegister menu=\"drawing\" file=\"drawing.mnu\" -> status=0 id=5\n"
    "MenuAuxfileRegister menu=\"drawing\" file=\"drawing.aux\" -> status=0 id=6\n"
    "MenubuttonActionSet menu=\"drawing\" button=\"QUORVEL\" action=3 -> status=0\n";
