/*
 * Runs the built tool as a child process and collects its exit code and both output streams,
 * decoded as UTF-8.
 */
#include "skinshot_process.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace ostrel::test {

SkinshotOutcome RunSkinshot(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(OSTREL_SKINSHOT, arguments);
    SkinshotOutcome outcome;
    // A program that fails to start also ends here, with status still -1 and both texts empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return outcome;
    }
    outcome.status = process.exitCode();
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

}  // namespace ostrel::test
