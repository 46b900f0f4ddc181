#pragma once
// The module's resources: dialog templates, strings, icons and bitmaps, as
// a resource script would hold them. The executable defines
// ModuleResources(); the layer finds every resource through it.
#include <string>
#include <vector>

#include "win/Windows.h"

namespace winlayer {

enum class ControlKind { Static, Edit, ComboBox, Button };

struct ControlTemplate {
  ControlKind kind;
  int id;
  std::string text;  // for SS_ICON / SS_BITMAP: the resource id as decimal text
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_CHILD | WS_VISIBLE are added by the layer
  DWORD exStyle = 0;
};

struct DialogTemplate {
  UINT id;
  int x, y, cx, cy;  // dialog units
  DWORD style;
  DWORD exStyle;
  std::string caption;
  std::string fontFace;
  int fontSize;  // points
  std::vector<ControlTemplate> controls;
};

struct StringResource {
  UINT id;
  std::string text;
};

// Images are drawn by no one here; they are named and sized for the dump.
struct ImageResource {
  UINT id;
  int width, height;
  std::string description;
};

struct ResourceModule {
  std::vector<DialogTemplate> dialogs;
  std::vector<StringResource> strings;
  std::vector<ImageResource> icons;
  std::vector<ImageResource> bitmaps;
};

const DialogTemplate* FindDialogTemplate(UINT id);
const StringResource* FindString(UINT id);
const ImageResource* FindIcon(UINT id);
const ImageResource* FindBitmap(UINT id);

}  // namespace winlayer

// Defined once per executable.
const winlayer::ResourceModule& ModuleResources();
