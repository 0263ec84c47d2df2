#include "qt/qt_application.h"

#include <cstdlib>

#include <QApplication>

namespace ostrel::test {

void EnsureQtApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "ostrel_qt_tests";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as the application object of a program does.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}

}  // namespace ostrel::test
