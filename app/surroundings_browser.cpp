// A browser's page, which mirrors the windows for screen readers and brings an on-screen
// keyboard's text.
#include "app/surroundings.h"

#include "ui/bridge/bridge.h"

namespace app {

void startSurroundings(QApplication& application) { ui::bridge::start(application); }

}  // namespace app
