// Checking a project's object documents: the root document and the ones it names.
#include "projectdocuments.h"

#include "projectmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace ns_zarn {

namespace {

const QString ROOT_DOCUMENT = QStringLiteral("4.json");
const char* const NAMED_DOCUMENTS[] = {"MetaData", "WorldEditObjectData", "GameObjectData"};

// Reads the document; on failure the cause, for the designer.
bool readDocument(const QString& path, QJsonDocument& document, QString& cause)
{
    QFile file(path);
    if (!file.exists()) {
        cause = ProjectManager::tr("missing");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        cause = file.errorString();
        return false;
    }
    QJsonParseError error;
    document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        cause = ProjectManager::tr("%1 at character %2").arg(error.errorString()).arg(error.offset);
        return false;
    }
    return true;
}

} // namespace

QString projectDocumentFolder(const QString& projectFolder)
{
    return QDir(projectFolder).filePath(QStringLiteral("json"));
}

bool hasProjectDocuments(const QString& projectFolder)
{
    return QFileInfo(QDir(projectDocumentFolder(projectFolder)).filePath(ROOT_DOCUMENT)).isFile();
}

QStringList unreadableProjectDocuments(const QString& projectFolder)
{
    const QDir folder(projectDocumentFolder(projectFolder));
    QStringList unreadable;
    QString cause;
    const auto note = [&](const QString& path) { unreadable << QDir::toNativeSeparators(path) + " (" + cause + ")"; };
    QJsonDocument root;
    if (!readDocument(folder.filePath(ROOT_DOCUMENT), root, cause)) {
        note(folder.filePath(ROOT_DOCUMENT));
        return unreadable;
    }
    const QJsonObject names = root.object().value(QStringLiteral("Root")).toObject();
    for (const char* key : NAMED_DOCUMENTS) {
        const QString name = names.value(QLatin1String(key)).toString();
        QJsonDocument document;
        if (!name.isEmpty() && !readDocument(folder.filePath(name), document, cause))
            note(folder.filePath(name));
    }
    return unreadable;
}

} // namespace ns_zarn
