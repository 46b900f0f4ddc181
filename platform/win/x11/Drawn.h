#pragma once
// What a top-level window shows, piece by piece: one piece for every
// window that is drawn (its rectangle as its parents clip it, and a hash
// of everything its look depends on) and one for each popup of the
// driver's own drawing. Comparing the pieces before and after an action
// gives the part of the window that must be drawn again, so an action
// redraws only what it changed, as Windows repaints only what a window
// invalidates.
#include <cstddef>
#include <optional>
#include <vector>

#include "Canvas.h"
#include "UiState.h"

namespace winlayer::x11 {

enum class PieceKind { Window, DroppedList, SystemMenu, MessageBox };

struct DrawnPiece {
  HWND handle = nullptr;
  PieceKind kind = PieceKind::Window;
  RECT rect{};
  std::size_t look = 0;
};
using DrawnPieces = std::vector<DrawnPiece>;

// The pieces of a top-level window of the layer. Each window that shows is
// painted first (asked for its colours), as drawing it would.
DrawnPieces PiecesOf(Canvas& canvas, const Window& top, const UiState& state);

// The smallest rectangle that holds every piece that changed, appeared or
// went; none when nothing did.
std::optional<RECT> ChangedRegion(const DrawnPieces& before, const DrawnPieces& after);

// Draws again the part of the window that changed since `shown` was taken
// (the whole window when `whole`), shows it, and keeps the new pieces in
// `shown`. Returns the part drawn; none when nothing changed.
std::optional<RECT> RedrawChanged(Canvas& canvas, HWND top, const UiState& state, DrawnPieces& shown, bool whole);

}  // namespace winlayer::x11
