#pragma once

class QApplication;

namespace app {

// Ties the program to what surrounds it, once the main window is shown and before the loop
// runs. A desktop needs nothing; a browser's page gets the browser's bridge (ui/bridge). One
// source each, chosen by the build.
void startSurroundings(QApplication& application);

}  // namespace app
