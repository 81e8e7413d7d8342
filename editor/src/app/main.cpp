// The editor program Lumora: builds the engine, shows the main window, runs the event
// loop and tears the engine down again.
#include "applog.h"
#include "interfacelanguage.h"
#include "singleinstancecreator.h"
#include "terminationsignals.h"
#include "usersettingsfiles.h"
#include "veltanesandboxwidget.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

using ns_zarn::lcApp;
using ns_zarn::SingleInstanceCreator;
using ns_zarn::TerminationSignals;
using ns_zarn::UserSettingsFiles;
using ns_zarn::VeltaneSandBoxWidget;

namespace {

// The editor's whole run, from the application to the engine torn down; all it made is
// gone when it returns.
int runEditor(int& argc, char* argv[])
{
    QApplication application(argc, argv);
    // Named before anything reads a setting: the user settings live under these names.
    QCoreApplication::setOrganizationName(QStringLiteral("ZARN"));
    QCoreApplication::setApplicationName(QStringLiteral("VELTANE3D"));
    // The user settings are read from regular files only, for the whole run.
    const UserSettingsFiles userSettings;

    // The whole engine exists before any window.
    SingleInstanceCreator* creator = SingleInstanceCreator::creatorInstance();
    qCDebug(lcApp) << "rune";

    // The language takes effect at start.
    QTranslator translator;
    ns_zarn::loadSelectedTranslation(translator);
    QCoreApplication::installTranslator(&translator);

    auto* window = new VeltaneSandBoxWidget(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Sized to the screen first: without a window manager (as under Xvfb) nothing
    // else would give the frameless window its maximised size.
    QTimer::singleShot(500, Qt::CoarseTimer, window, [window] {
        window->showMaximizedSize();
        window->showMaximized();
    });
    creator->startThreadProcess(500);
    // A log-out, a shut-down or a process manager asks the editor to end: it quits as
    // its Quit does, without asking, and ends on the signal once the engine is gone.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::arrived, window, &VeltaneSandBoxWidget::quitUnattended);

    // Closing the last window ends the loop; the engine goes after it.
    const int result = QApplication::exec();
    SingleInstanceCreator::destroyInstance();
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    const int result = runEditor(argc, argv);
    // Only once the application, the user settings and the translator are gone: ending
    // on the signal runs no destructor, and a session folder of the user settings would
    // stay behind.
    TerminationSignals::endOnReceived();
    return result;
}
