// The model conversion job.
#include "resourceconvertthread.h"

#include "ConvertManager.h"
#include "editorengine.h"
#include "importreport.h"
#include "messagehandler/messagehandler.h"
#include "modelimports.h"
#include "utilsmodulelog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

namespace ns_zarn {

// The convert manager is looked up once, here on the GUI thread, and run() uses only this pointer.
// With no current editor engine it is null, and every file of the run then fails with an empty
// reason.
FbxResourceConvertThread::FbxResourceConvertThread(QObject* receiver)
    : m_pReceiver(receiver),
      m_pConvertManager(EditorEngine::current() != nullptr ? EditorEngine::current()->convertManager() : nullptr)
{
    // Registers the list type under the name the receiver's slot signature uses, so the photo
    // groups can be passed to it through the meta-object system by name.
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
}

FbxResourceConvertThread::~FbxResourceConvertThread() = default;

void FbxResourceConvertThread::setCharacterPart(bool characterPart)
{
    m_bCharacterPart = characterPart;
}

void FbxResourceConvertThread::setFileList(const QStringList& files)
{
    m_fbxFileList = files;
}

void FbxResourceConvertThread::post(const char* member, const QList<quint32>* photoGroups,
                                    std::shared_ptr<ModelImports::Store> store) const
{
    // The QPointer is copied into the lambda and read only on the GUI thread. If the receiver is
    // deleted meanwhile, the pointer reads null there instead of dangling.
    const QPointer<QObject> receiver = m_pReceiver;
    const QByteArray name(member);
    const bool withGroups = photoGroups != nullptr;
    // The groups are copied because photoGroups points at a local of run() that is gone by the
    // time the queued lambda runs.
    const QList<quint32> groups = withGroups ? *photoGroups : QList<quint32>();
    // Queued on the application object, which lives on the GUI thread: the receiver is
    // looked at only there. The store ends as the call goes, made or dropped.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, name, withGroups, groups, store = std::move(store)] {
            // When the receiver is gone the call is dropped, but the lambda still owns the store,
            // so the store ends as the lambda is destroyed.
            if (receiver.isNull())
                return;
            // withGroups chooses the signature: fbxResourceConvertComplete(QList<quint32>) with
            // groups, allFbxResourceConvertComplete() without. The call is direct because the
            // lambda already runs on the application object's thread.
            if (withGroups)
                QMetaObject::invokeMethod(receiver.data(), name.constData(), Qt::DirectConnection,
                                          Q_ARG(QList<quint32>, groups));
            else
                QMetaObject::invokeMethod(receiver.data(), name.constData(), Qt::DirectConnection);
        },
        Qt::QueuedConnection);
}

void FbxResourceConvertThread::postReport(const QStringList& failures, const QStringList& leftOut) const
{
    if (failures.isEmpty() && leftOut.isEmpty())
        return;
    // The title is translated here on the pool thread under the class's own context, the same
    // lookup tr() would make.
    const QString title = QCoreApplication::translate("ns_zarn::FbxResourceConvertThread", "Model Import");
    const QPointer<QObject> receiver = m_pReceiver;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver, title, failures, leftOut] {
            // A receiver that is gone, or is no widget, gives the message a null parent.
            importreport::tell(qobject_cast<QWidget*>(receiver.data()), title, failures, leftOut);
        },
        Qt::QueuedConnection);
}

void FbxResourceConvertThread::run()
{
    qCDebug(lcUtilsModule) << "FbxResourceConvertThread covert begin";
    // An empty list returns before any progress or notice, so the receiver never gets
    // allFbxResourceConvertComplete for it.
    if (m_fbxFileList.isEmpty())
        return;
    ConvertManager* convertor = m_pConvertManager;
    ConvertParam param;
    param.isCharacterPart = m_bCharacterPart;
    param.stopped = &ModelImports::stopAsked;
    // The store of the file under way, once it may store.
    std::shared_ptr<ModelImports::Store> store;
    // The callback writes run()'s local store by reference, so each file's store is picked up
    // after Convert returns. A null store from beginStore answers false.
    param.mayStore = [&store] {
        store = ModelImports::beginStore();
        return store != nullptr;
    };
    // The total is taken before takeFirst shrinks the list; it is the divisor of every progress
    // share.
    const int total = m_fbxFileList.size();
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->showProgress(-1.0f);
    QStringList failures;
    QStringList leftOut;
    int converted = 0;
    // The stop request is checked only between files, so the file under way is finished, and the
    // files left stay in the list unconverted.
    while (!m_fbxFileList.isEmpty() && !ModelImports::stopAsked()) {
        const QString path = m_fbxFileList.takeFirst();
        const bool done = convertor != nullptr && convertor->Convert(path.toStdString(), param, std::string());
        // A store that failed took back what it did: it ends here. One that stored ends
        // once the receiver has its results.
        std::shared_ptr<ModelImports::Store> stored = std::move(store);
        // A failed file is listed with the manager's last error and emits no progress. Its store,
        // if any, ends with this iteration.
        if (!done) {
            failures << importreport::fileLine(path, convertor != nullptr ? convertor->GetLastError() : std::string());
            continue;
        }
        for (const std::string& note : convertor->GetLastNotes())
            leftOut << importreport::fileLine(path, note);
        QList<quint32> photoGroups;
        for (const uint32_t group : convertor->GetPhotoGroupIdArray())
            photoGroups << group;
        // The store moves into the posted call, so it lasts until the receiver has the file's
        // photo groups or the call is dropped.
        post("fbxResourceConvertComplete", &photoGroups, std::move(stored));
        ++converted;
        // The share counts files taken, failed ones included. With 4 files, after the second is
        // taken 2 are left, giving (4 - 2) / 4 = 0.5.
        Q_EMIT bus->showProgress(static_cast<float>(total - m_fbxFileList.size()) / static_cast<float>(total));
    }
    Q_EMIT bus->showProgress(1.0f);
    // The final notice is posted even after a stop, so the receiver always hears that the run is
    // over.
    post("allFbxResourceConvertComplete", nullptr);
    // Stopped for the editor's close: nobody is there to read of it.
    if (ModelImports::stopAsked())
        qCWarning(lcUtilsModule) << "the model import was stopped as asked:" << total - converted << "of its" << total
                                 << "files were not imported";
    else
        postReport(failures, leftOut);
}

} // namespace ns_zarn
