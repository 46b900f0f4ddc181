// The module's resources, found through ModuleResources(): dialog
// templates, strings and images. An icon handle points at its resource.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "LayerInternal.h"

namespace winlayer {
namespace {

// The search is linear and stops at the first match, so a second entry with the same id is never
// found. The result points into the list itself and is good only while that list stays unchanged.
template <typename T>
const T* FindById(const std::vector<T>& list, UINT id) {
  for (const T& item : list)
    if (item.id == id) return &item;
  return nullptr;
}

}  // namespace

const DialogTemplate* FindDialogTemplate(UINT id) { return FindById(ModuleResources().dialogs, id); }
const StringResource* FindString(UINT id) { return FindById(ModuleResources().strings, id); }
const ImageResource* FindIcon(UINT id) { return FindById(ModuleResources().icons, id); }
const ImageResource* FindBitmap(UINT id) { return FindById(ModuleResources().bitmaps, id); }

}  // namespace winlayer

HICON LoadIconA(HINSTANCE, LPCSTR name) {
  // A resource number travels in the pointer value itself, so name can be printed as a string only
  // inside this branch.
  if (!IS_INTRESOURCE(name)) {
    std::fprintf(stderr, "ui: error: icons are found by number only, not by the name \"%s\"\n", name);
    std::abort();
  }
  const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  const winlayer::ImageResource* icon = winlayer::FindIcon(id);
  return icon ? reinterpret_cast<HICON>(const_cast<winlayer::ImageResource*>(icon)) : nullptr;
}

int LoadStringA(HINSTANCE, UINT id, LPSTR buffer, int size) {
  const winlayer::StringResource* s = winlayer::FindString(id);
  // Tested before the lookup result, so that the writes below have room for at least the
  // terminator and size - 1 cannot go negative. With size 4, the text "Hello" is stored as "Hel"
  // and 3 is returned.
  if (!buffer || size <= 0) return 0;
  if (!s) {
    buffer[0] = '\0';
    return 0;
  }
  // Cut to the buffer, always terminated, as LoadStringA does.
  const std::size_t n = std::min<std::size_t>(s->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, s->text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

BOOL CString::LoadString(UINT id) {
  const winlayer::StringResource* s = winlayer::FindString(id);
  // An unknown id leaves the string with its earlier content.
  if (!s) return FALSE;
  *this = CString(s->text);
  return TRUE;
}
