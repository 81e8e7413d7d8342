// The model conversion job: converts FBX files one after another on a pool thread.
#pragma once

#include "modelimports.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QStringList>

#include <memory>

namespace ns_zarn {

class ConvertManager;

// A conversion job of the resource imports; the pool deletes it once it has run.
class ResourceConvertThread : public QRunnable {
public:
    ResourceConvertThread() = default;
    ~ResourceConvertThread() override = default;
};

// Converts its files in order. The receiver (on the GUI thread) is called by name,
// queued: fbxResourceConvertComplete(QList<quint32>) with the photo groups of each
// converted file, then allFbxResourceConvertComplete() once after the last file.
// Results for a receiver that is gone by then are dropped. Progress goes out as
// MessageHandler::showProgress: -1 at the start, the share of files taken after each
// converted one, 1 at the end. After the completion notice the designer is told, in
// one message (UserDialogs) over the receiver, which files failed and why, and what
// the converted ones were imported without. Started through ModelImports, it stops at
// a safe point when asked to (the files left are not converted, and nothing is told);
// a file it stores is stored whole, and its store lasts until the receiver has the
// file's results.
class FbxResourceConvertThread : public ResourceConvertThread {
public:
    // Made on the GUI thread, where the receiver lives.
    explicit FbxResourceConvertThread(QObject* receiver);
    ~FbxResourceConvertThread() override;

    void setCharacterPart(bool characterPart);
    void setFileList(const QStringList& files);

    void run() override;

private:
    // Posts a call of the receiver's member to the GUI thread; dropped there when the
    // receiver is gone. The store, when given, ends once the call is made or dropped.
    void post(const char* member, const QList<quint32>* photoGroups,
              std::shared_ptr<ModelImports::Store> store = nullptr) const;
    // Posts the message of what went wrong to the GUI thread; nothing when all went well.
    void postReport(const QStringList& failures, const QStringList& leftOut) const;

    QPointer<QObject> m_pReceiver;
    // Taken from the editor engine on the GUI thread; null when there is none.
    ConvertManager* m_pConvertManager;
    QStringList m_fbxFileList;
    bool m_bCharacterPart = false;
};

} // namespace ns_zarn
