#pragma once

// What every window benchmark stands on: a message box that closes at once, and a screen as
// large as a desktop's, so that no window is placed off it.

#include <QSizeF>
#include <QString>

#include "ui/controls/messagebox.h"
#include "ui/geometry/screen.h"

namespace bench {

class SilentMessageBox : public ui::MessageBox {
public:
    void show(const QString& /*text*/, Closed closed) override {
        if (closed) {
            closed();
        }
    }
};

class LargeScreen : public ui::Screen {
public:
    QSizeF sizeInTwips() const override { return {28800, 16200}; }
};

}  // namespace bench
