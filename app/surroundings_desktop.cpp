// A desktop: the windows and the window manager are all there is around the program.
#include "app/surroundings.h"

namespace app {

void startSurroundings(QApplication& /*application*/) {}

}  // namespace app
