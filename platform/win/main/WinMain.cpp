// The program's entry: the UI driver is chosen before the application
// object's InitInstance runs, then the framework takes over.
#include "win/WinApp.h"
#include "win/internal/Screen.h"

int main() {
  winlayer::InstallDriverFromEnvironment();
  return AfxWinMain();
}
