#pragma once

#include <QIcon>
#include <QList>
#include <QString>

#include <utility>

namespace app {

// An icon drawn from square pictures, one file for each size, that reads a file only once a
// size it serves is first asked for. A caption asks for one small size: reading all seven
// pictures (the largest 256 pixels wide) before the first window is drawn cost a browser's
// page tens of milliseconds. It draws the smallest picture that covers the size (the largest
// where none does), scaled down and never up, as Qt 6.4's icons made with QIcon::addFile do
// (Qt 6.8's may take a larger one), in the normal mode for every mode: a window's icon has
// no other.
QIcon iconReadWhenDrawn(QList<std::pair<int, QString>> filesBySize);

// The program's window icon, in the sizes the launcher entry installs.
QIcon programIcon();

}  // namespace app
