#pragma once
// Resource and control ids of the program.

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_QUORVEL_DIALOG 102
#define IDD_PREDEFINED_PANEL 103
#define IDD_MISSING_PANEL 104
#define IDD_ZELM_ADD 132
#define IDD_ZELM_ADD_PANEL 133
#define IDD_ZELM_MODIFY 134
#define IDD_ZELM_MODIFY_PANEL 135
#define IDD_ZELM_DELETE 137

// Strings, icons, bitmaps.
#define IDS_ABOUTBOX 101
#define IDR_MAINFRAME 128
#define IDI_QUORVEL 141
#define IDB_BANNER 145

// System-menu command of the About box.
#define IDM_ABOUTBOX 0x0010

// Main dialog.
#define IDC_PREDEFINED_FRAME 1000
#define IDC_MISSING_FRAME 1001
#define IDC_ADD_PARAMETERS 1002
#define IDC_UPDATE_PARAMETERS 1003
#define IDC_ZELM_COMBO 1006
#define IDC_ZELM_ADD 1007
#define IDC_ZELM_MODIFY 1008
#define IDC_ZELM_DELETE 1009
#define IDC_MISSING_LABEL 1019
#define IDC_LEGEND_MARK 1053

// ZELM Add dialog.
#define IDC_ZELM_FILE_NAME 1020
#define IDC_ZELM_ADD_FRAME 1044
#define IDC_ZELM_ADD_SAVE 1045

// ZELM Modify dialog.
#define IDC_ZELM_MODIFY_SAVE 1047
#define IDC_ZELM_MODIFY_FRAME 1048
#define IDC_ZELM_MODIFY_COMBO 1050

// ZELM Delete dialog.
#define IDC_ZELM_DELETE_BUTTON 1051
#define IDC_ZELM_DELETE_COMBO 1052
