#include "data/Records.h"

std::unique_ptr<ConfigPaths> g_pConfig;
std::unique_ptr<ParamTables> g_pTables;
std::unique_ptr<MaterialList> g_pMaterials;
std::unique_ptr<ZelmEntry> g_pZelmEntries;
int g_nZelmEntries = 0;
