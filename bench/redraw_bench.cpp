// How long the window driver takes to show what an action changed, on a
// dialog of the main dialog's shape whose left panel holds 20 or 1000 rows:
// a click on a push button until the window is drawn again and on the
// screen, and one line of the panel's scroll bar, the layer's moving of
// the rows (ScrollWindow) and the redraw timed apart. scripts/bench.sh runs
// it on a private Xvfb; without a display it reports an error and skips.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Drawn.h"
#include "LayerInternal.h"

namespace {

using winlayer::Window;
using winlayer::WindowKind;
using Clock = std::chrono::steady_clock;

Window& Add(WindowKind kind, Window& parent, RECT rect, DWORD style, std::string text) {
  Window& w = winlayer::NewWindow(kind, &parent);
  w.rect = rect;
  w.style = WS_CHILD | WS_VISIBLE | style;
  w.visible = true;
  w.text = std::move(text);
  w.font = winlayer::FontHandle("Verdana", 8);
  return w;
}

// The main dialog's shape: its two buttons at the foot and a panel of rows
// laid out as the parameter panels lay theirs, both bars shown.
struct Dialog {
  Window* top = nullptr;
  Window* panel = nullptr;
  Window* buttons[2] = {};

  explicit Dialog(int rows) {
    top = &winlayer::NewWindow(WindowKind::Dialog, nullptr);
    top->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    top->exStyle = WS_EX_DLGMODALFRAME;
    top->rect = RECT{137, 71, 887, 696};
    top->visible = true;
    buttons[0] = &Add(WindowKind::Button, *top, RECT{130, 562, 288, 590}, BS_PUSHBUTTON | WS_TABSTOP, "&Update Parameters");
    buttons[1] = &Add(WindowKind::Button, *top, RECT{476, 562, 634, 590}, BS_PUSHBUTTON | WS_TABSTOP, "Add &Parameters");
    panel = &Add(WindowKind::Dialog, *top, RECT{8, 136, 372, 556}, WS_BORDER | WS_VSCROLL | WS_HSCROLL, "");
    for (int k = 0; k < rows; ++k) {
      const int y = 50 + 25 * k;
      Add(WindowKind::Static, *panel, RECT{20, y, 124, y + 20}, 0, "PARAM_" + std::to_string(k));
      Add(WindowKind::Edit, *panel, RECT{134, y, 434, y + 20}, WS_BORDER | ES_MULTILINE, "value " + std::to_string(k));
    }
    panel->vscroll = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, (rows + 2) * 25, 402, 0, 0};
    panel->hscroll = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 754, 346, 0, 0};
  }
  ~Dialog() { winlayer::DestroyWindowTree(top->handle); }
};

// One X window of the dialog's client size with the driver's back buffer,
// and what the driver last drew of the dialog.
struct Screen {
  winlayer::x11::Connection connection;
  ::Window window = 0;
  std::unique_ptr<winlayer::x11::Canvas> canvas;
  winlayer::x11::UiState state;
  winlayer::x11::DrawnPieces shown;

  Screen() {
    if (!connection.IsOpen()) return;
    window = XCreateSimpleWindow(connection.display(), connection.root(), 140, 93, 744, 600, 0, 0, 0);
    XMapWindow(connection.display(), window);
    canvas = std::make_unique<winlayer::x11::Canvas>(connection, window, 744, 600);
  }
  // As the driver does after an action, until the server has drawn it.
  void Redraw(const Dialog& dialog, bool whole = false) {
    winlayer::x11::RedrawChanged(*canvas, dialog.top->handle, state, shown, whole);
    XSync(connection.display(), False);
  }
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A click on a push button (the focus moves to it) until it is on the
// screen; the two buttons by turns, so that every click changes the look.
void ClickToRedraw(benchmark::State& state) {
  Screen& screen = TheScreen();
  if (!screen.canvas) return state.SkipWithError("no display: run through scripts/bench.sh");
  Dialog dialog(static_cast<int>(state.range(0)));
  screen.Redraw(dialog, true);
  int next = 0;
  for (auto _ : state) {
    winlayer::ClickButton(dialog.buttons[next]->handle);
    screen.Redraw(dialog);
    next = 1 - next;
  }
}

// What a panel does on SB_LINEDOWN and SB_LINEUP, by turns: the layer moves
// the rows, then the driver draws the panel again. The arguments are the
// rows and which half is timed: 0 the layer's ScrollWindow, 1 the redraw.
void ScrollStep(benchmark::State& state) {
  Screen& screen = TheScreen();
  if (!screen.canvas) return state.SkipWithError("no display: run through scripts/bench.sh");
  Dialog dialog(static_cast<int>(state.range(0)));
  const bool timeRedraw = state.range(1) == 1;
  screen.Redraw(dialog, true);
  CWnd* panel = CWnd::FromHandle(dialog.panel->handle);
  int step = -10;
  for (auto _ : state) {
    const Clock::time_point moved = Clock::now();
    panel->SetScrollPos(SB_VERT, panel->GetScrollPos(SB_VERT) - step, FALSE);
    panel->ScrollWindow(0, step, nullptr, nullptr);
    const double moving = Since(moved);
    const Clock::time_point drawn = Clock::now();
    screen.Redraw(dialog);
    state.SetIterationTime(timeRedraw ? Since(drawn) : moving);
    step = -step;
  }
}

BENCHMARK(ClickToRedraw)->ArgName("rows")->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStep)
    ->ArgNames({"rows", "redraw"})
    ->ArgsProduct({{20, 1000}, {0, 1}})
    ->UseManualTime()
    // A set count: the layer's half alone is so short that the library
    // would otherwise run it (and the untimed redraw) for a minute.
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
