#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/frmMain.h"
#include "app/programicon.h"
#include "app/surroundings.h"
#include "app/version.h"
#include "ui/controls/fonts.h"
#include "ui/controls/messagebox.h"
#include "ui/geometry/screen.h"
#include "ui/platform/platform.h"
#include "ui/windows/forms.h"
#include "ui/windows/quit.h"

namespace {

bool asksForVersion(int argc, char* argv[]) {
    return argc == 2 && std::strcmp(argv[1], "--version") == 0;
}

// The application and its windows, for the program's life.
struct Program {
    Program(int& argc, char* argv[]) : application(argc, argv), forms(screen, messageBox) {
        QApplication::setApplicationName(QStringLiteral("Mirtavo"));
        QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
        // Ties the windows to the launcher entry, for the icon and grouping in the task bar.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.mirtavo.Mirtavo"));
        QApplication::setWindowIcon(app::programIcon());
        ui::installFontSubstitutes();
        // The program also ends when the user has closed every window.
        QObject::connect(&application, &QGuiApplication::lastWindowClosed, &ui::quitProgram);
    }

    QApplication application;
    ui::DesktopScreen screen;
    ui::ModalMessageBox messageBox;
    ui::Forms forms;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (asksForVersion(argc, argv)) {
        std::printf("Mirtavo %s\n", app::kVersion);
        return EXIT_SUCCESS;
    }
    if (!ui::platform::hasDisplay()) {
        std::fputs(
            "Mirtavo needs a graphical desktop and found none; without one, run it as "
            "'xvfb-run -a mirtavo'.\n",
            stderr);
        return EXIT_FAILURE;
    }
    ui::platform::prepare();
    // Held on the heap: in a browser, exec() returns at once by unwinding the stack to leave the
    // page's loop in charge, which would destroy what main holds there, and the program with it.
    auto* program = new Program(argc, argv);
    program->forms.show<app::frmMain>();
    app::startSurroundings(program->application);
    const int status = QApplication::exec();
    delete program;
    return status;
}
