// Long work the designer has to wait for, done on a thread of its own while the window answers.
#include "waitingwork.h"

#include "shownpicture.h"
#include "waitunderway.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace ns_zarn {

void WaitingWork::run(QWidget* parent, const QString& waitedFor, const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    QEventLoop waiting;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    // Queued: an end that comes before the wait begins still ends it.
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    // Busy, without Cancel: the work cannot be stopped halfway.
    QProgressDialog progress(waitedFor, QString(), 0, 0, parent,
                             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setWindowTitle(tr("Please wait"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(SHOWN_AFTER_MS);
    progress.setValue(0); // the time to its showing starts
    const WaitUnderWay underWay;
    worker->start();
    // The designer's clicks and keys wait too, also before the progress window shows:
    // they would start other work over this one (a second Add) or close what waits.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}

void WaitingWork::runPictureDecode(const std::string& picture, const std::function<void()>& decode)
{
    const QString path = QString::fromStdString(picture);
    ShownPicture::Header header;
    // A picture whose size the editor does not read from its header is named instead.
    const QString waitedFor =
        ShownPicture::readHeader(path, header)
            ? tr("Loading a texture of %1 x %2 pixels...").arg(header.size.width()).arg(header.size.height())
            : tr("Loading the texture %1...").arg(QFileInfo(path).fileName());
    run(QApplication::activeWindow(), waitedFor, decode);
}

} // namespace ns_zarn
