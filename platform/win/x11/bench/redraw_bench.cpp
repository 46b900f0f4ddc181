// How long the window driver takes to show what an action changed, on a
// dialog like the main one whose left panel holds 20 or 1000 rows: a click
// on a push button until the dialog is drawn and on the screen, and one
// line of a panel's scroll bar likewise. Run by run.sh on a private Xvfb.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Canvas.h"
#include "LayerInternal.h"
#include "Painter.h"

namespace {

using winlayer::Window;
using winlayer::WindowKind;

Window& Add(WindowKind kind, Window& parent, RECT rect, DWORD style, std::string text) {
  Window& w = winlayer::NewWindow(kind, &parent);
  w.rect = rect;
  w.style = WS_CHILD | WS_VISIBLE | style;
  w.visible = true;
  w.text = std::move(text);
  w.font = winlayer::FontHandle("Verdana", 8);
  return w;
}

// The main dialog's shape: a button at its foot and a panel of rows laid
// out as the parameter panels lay theirs.
struct Dialog {
  Window* top = nullptr;
  Window* panel = nullptr;
  Window* button = nullptr;

  explicit Dialog(int rows) {
    top = &winlayer::NewWindow(WindowKind::Dialog, nullptr);
    top->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    top->exStyle = WS_EX_DLGMODALFRAME;
    top->rect = RECT{137, 71, 887, 696};
    top->visible = true;
    button = &Add(WindowKind::Button, *top, RECT{130, 562, 288, 590}, BS_PUSHBUTTON | WS_TABSTOP, "&Update Parameters");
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

struct Screen {
  winlayer::x11::Connection connection;
  ::Window window = 0;
  std::unique_ptr<winlayer::x11::Canvas> canvas;
  Screen() {
    if (!connection.IsOpen()) return;
    window = XCreateSimpleWindow(connection.display(), connection.root(), 140, 93, 744, 600, 0, 0, 0);
    XMapWindow(connection.display(), window);
    canvas = std::make_unique<winlayer::x11::Canvas>(connection, window, 744, 600);
  }
  void Redraw(Window& top) {
    winlayer::x11::DrawTopWindow(*canvas, top, winlayer::x11::UiState{});
    XSync(connection.display(), False);
  }
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

void ClickToRedraw(benchmark::State& state) {
  Screen& screen = TheScreen();
  if (!screen.canvas) return state.SkipWithError("no display: run through run.sh");
  Dialog dialog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    winlayer::ClickButton(dialog.button->handle);
    screen.Redraw(*dialog.top);
  }
}

void ScrollStep(benchmark::State& state) {
  Screen& screen = TheScreen();
  if (!screen.canvas) return state.SkipWithError("no display: run through run.sh");
  Dialog dialog(static_cast<int>(state.range(0)));
  CWnd* panel = CWnd::FromHandle(dialog.panel->handle);
  int step = -10;
  for (auto _ : state) {
    // What a panel does on SB_LINEDOWN and SB_LINEUP, by turns.
    panel->SetScrollPos(SB_VERT, panel->GetScrollPos(SB_VERT) - step, FALSE);
    panel->ScrollWindow(0, step, nullptr, nullptr);
    step = -step;
    screen.Redraw(*dialog.top);
  }
}

BENCHMARK(ClickToRedraw)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStep)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
