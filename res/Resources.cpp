/*
 * Builds the module's resource table on first use and returns that same table afterwards.
 */
#include "res/Templates.h"

const winlayer::ResourceModule& ModuleResources() {
  static const winlayer::ResourceModule module = [] {
    winlayer::ResourceModule m;
    AppendMainDialogResources(m);
    AppendZelmResources(m);
    return m;
  }();
  return module;
}
