// Writing the project's object documents and resource script, and telling the designer what was not written.
#include "projectsaving.h"

#include "Resource.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager.h"
#include "projectmanagerlog.h"
#include "singletontemplate.h"
#include "utilsmodule/fieldinedit.h"
#include "utilsmodule/userdialogs.h"

#include <QDir>

namespace ns_zarn {

namespace {

QString fileLine(const QString& file, const QString& reason)
{
    return QDir::toNativeSeparators(file) + QStringLiteral(": ") + reason;
}

} // namespace

QStringList ProjectSaving::goneFolder()
{
    const ProjectManager* projects = SingletonTemplate<ProjectManager, QObject*>::instance();
    if (projects == nullptr || !projects->isProjectFolderGone())
        return {};
    const QString folder = projects->gameProjectRootPath();
    qCWarning(lcProjectManager) << "the project folder" << folder << "is gone: nothing is saved";
    return {fileLine(folder, tr("the project's folder is gone (moved, renamed or deleted since the project was "
                                "opened), so nothing of the project was written. Put the folder back where it was "
                                "and save again."))};
}

QStringList ProjectSaving::writeViews()
{
    // A value typed into a field without Return is the designer's work too.
    takeFieldInEdit();
    MessageHandler* bus = MessageHandler::getInstance();
    QStringList unwritten;
    // Every view reports while the announcement runs: the bus delivers on this thread.
    const QMetaObject::Connection reports = QObject::connect(
        bus, &MessageHandler::projectFileNotSaved,
        [&unwritten](const QString& file, const QString& reason) { unwritten << fileLine(file, reason); });
    Q_EMIT bus->saveProject();
    QObject::disconnect(reports);
    return unwritten;
}

QStringList ProjectSaving::writeDocuments()
{
    if (QStringList gone = goneFolder(); !gone.isEmpty())
        return gone;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (engine == nullptr || !engine->IsInitialized() || engine->Save())
        return {};
    const std::vector<ObjectDocumentProblem> problems = engine->GetUnsavedDocuments();
    if (problems.empty())
        return {tr("the project's documents could not be written")};
    QStringList unwritten;
    // A document that could not be loaded, and of which nothing changed, stays as it
    // is on disk and loses nothing: the designer heard of it when it was opened.
    for (const ObjectDocumentProblem& problem : problems)
        if (problem.changesLost)
            unwritten << fileLine(QString::fromStdString(problem.document), QString::fromStdString(problem.reason));
    return unwritten;
}

QStringList ProjectSaving::writeResourceScript()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr || !resources->IsInitilized() || resources->Save())
        return {};
    Resource* script = resources->GetResource(resources->GetResourceScriptId());
    const std::string file = script != nullptr ? script->GetFileAbsolutePath() : resources->GetRootFolder();
    return {fileLine(QString::fromStdString(file), tr("the resource script could not be written"))};
}

QString ProjectSaving::unwrittenList(const QStringList& unwritten)
{
    return unwritten.join(QLatin1Char('\n'));
}

void ProjectSaving::report(const QStringList& unwritten)
{
    qCWarning(lcProjectManager) << "not saved:" << unwritten;
    UserDialogs::current().warning(
        nullptr, tr("Error"),
        tr("The project was not saved completely. These files could not be written:\n\n%1\n\n"
           "They keep what they held before; your changes are still in the editor. Save "
           "again once what each line names is mended.")
            .arg(unwrittenList(unwritten)));
}

bool ProjectSaving::saveDocuments()
{
    const QStringList unwritten = writeDocuments();
    if (!unwritten.isEmpty())
        report(unwritten);
    return unwritten.isEmpty();
}

bool ProjectSaving::saveResourceScript()
{
    const QStringList unwritten = writeResourceScript();
    if (!unwritten.isEmpty())
        report(unwritten);
    return unwritten.isEmpty();
}

QStringList ProjectSaving::writeEverything()
{
    // Nothing at all, not even the views' state, once the project's folder is gone: a
    // save then would make a new folder of its own, or a part of one.
    if (QStringList gone = goneFolder(); !gone.isEmpty())
        return gone;
    // In this order: the views write their state into the documents before those are
    // written (the operands of + are evaluated in no set order).
    QStringList unwritten = writeViews();
    unwritten += writeDocuments();
    unwritten += writeResourceScript();
    return unwritten;
}

bool ProjectSaving::saveEverything()
{
    const QStringList unwritten = writeEverything();
    if (!unwritten.isEmpty())
        report(unwritten);
    return unwritten.isEmpty();
}

bool ProjectSaving::saveBeforeLeaving(const QString& question)
{
    const QStringList unwritten = writeEverything();
    if (unwritten.isEmpty())
        return true;
    qCWarning(lcProjectManager) << "not saved before leaving the project:" << unwritten;
    return UserDialogs::current().question(nullptr, tr("Unsaved changes"),
                                           tr("The project could not be saved. These files could not be written:\n\n"
                                              "%1\n\nThe changes that are not in them are lost if you go on.\n%2")
                                               .arg(unwrittenList(unwritten), question)) == QMessageBox::Yes;
}

void ProjectSaving::saveUnattended()
{
    const QStringList unwritten = writeEverything();
    if (!unwritten.isEmpty())
        qCWarning(lcProjectManager) << "not saved before an unattended end, and left:" << unwritten;
}

} // namespace ns_zarn
