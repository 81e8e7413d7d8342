// Checking a project's object documents: whether there is one to open, and which the engine could not load.
#include "projectdocuments.h"

#include "VeltaneObjectEngine.h"

#include <QDir>
#include <QFileInfo>

namespace ns_zarn {

namespace {

const QString ROOT_DOCUMENT = QStringLiteral("4.json");

} // namespace

QString projectDocumentFolder(const QString& projectFolder)
{
    return QDir(projectFolder).filePath(QStringLiteral("json"));
}

bool hasProjectDocuments(const QString& projectFolder)
{
    return QFileInfo(QDir(projectDocumentFolder(projectFolder)).filePath(ROOT_DOCUMENT)).isFile();
}

QStringList unloadedProjectDocuments()
{
    QStringList unloaded;
    if (const VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr())
        for (const ObjectDocumentProblem& problem : engine->GetUnloadedDocuments())
            unloaded << QDir::toNativeSeparators(QString::fromStdString(problem.document)) + QStringLiteral(": ") +
                            QString::fromStdString(problem.reason);
    return unloaded;
}

} // namespace ns_zarn
