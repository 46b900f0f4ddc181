// The program's entry: the UI driver is chosen before the application
// object's InitInstance runs (a window on the display when one opens),
// then the framework takes over.
#include "win/WinApp.h"
#include "win/internal/Screen.h"
#include "x11/DisplayDriver.h"

int main() {
  winlayer::InstallDriverFromEnvironment(winlayer::x11::OpenDisplayDriver);
  return AfxWinMain();
}
