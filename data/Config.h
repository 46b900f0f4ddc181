#pragma once
// Quorvel.ini, in the folder that the environment variable QUORVEL_INI names.

// Reads Quorvel.ini into a new ConfigPaths record held by g_pConfig. False
// after an error message when the file cannot be opened or holds no line; a
// file that cannot be opened leaves g_pConfig as it was.
bool ReadConfig();
