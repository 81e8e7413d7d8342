// ResourceManager: what start-up does with a resource script it cannot read.
#include "ResourceManager.h"

#include "FileCopy.h"
#include "FileGate.h"
#include "FileSetAside.h"
#include "FileSizeBound.h"
#include "JsonStreamIO.h"
#include "ResourceBuilder.h"
#include "ResourceManagerLog.h"
#include "ResourceManagerNames.h"
#include "ResourceScript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace ns_zarn {

namespace {

bool EntryExists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The backups a damaged script may be rebuilt from, relative to the root: the one
// this build's safe save writes, then the one RestoreSetting takes by default (the
// editor's, which a player started in the editor's folder finds there).
std::vector<std::string> ScriptBackups()
{
    const std::string own = RESOURCE_SCRIPT_BACKUP_FILE;
    if (own == RESOURCE_SCRIPT_RESTORE_FILE)
        return {own};
    return {own, RESOURCE_SCRIPT_RESTORE_FILE};
}

} // namespace

void ResourceManager::RecoverUnreadableScript()
{
    const std::string script = AbsolutePath(RESOURCE_SCRIPT_FILE);
    // A missing script is a first start, not a damaged one.
    if (!EntryExists(script)) {
        StartWithEmptyScript();
        return;
    }
    m_ScriptRecovery.unreadable = true;
    // A script the game's file gate refuses (a link out of the game's folders or to
    // nothing, a pipe, a device, one that cannot be opened) or one past the bound of a
    // JSON document was never read: nothing says it is damaged. It stays where it is,
    // and as nothing is loaded, nothing is saved over it, nor a backup copied over it.
    const FILE_ACCESS verdict = FileGate::Game().JudgeRead(script);
    uint64_t size = 0;
    if (verdict != FILE_ACCESS::ALLOWED)
        m_ScriptRecovery.refusal = FileGate::Describe(verdict);
    else if (MeasureFileSize(script, size))
        m_ScriptRecovery.refusal = FileSizeRefusal(size, JsonStreamIO::DOCUMENT_BOUND);
    if (!m_ScriptRecovery.refusal.empty()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Resource Manager does not read the script [%s]: %s. It stays where it is and is not saved "
                          "over; the resources start empty",
                          script.c_str(), m_ScriptRecovery.refusal.c_str());
        return;
    }
    // Kept, with every copy set aside before it, instead of being overwritten by the
    // next save.
    m_ScriptRecovery.setAsidePath = SetFileAside(script, RESOURCE_SCRIPT_CORRUPT_SUFFIX);
    if (m_ScriptRecovery.setAsidePath.empty()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Resource Manager cannot set the unreadable script [%s] aside (%s); it will not be saved "
                          "over",
                          script.c_str(), std::strerror(errno));
        return;
    }
    if (RestoreScriptFromBackup(script)) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                          "Resource Manager set the unreadable script aside as [%s] and rebuilt the resources from "
                          "its backup [%s]",
                          m_ScriptRecovery.setAsidePath.c_str(), m_ScriptRecovery.restoredFrom.c_str());
        return;
    }
    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                      "Resource Manager set the unreadable script aside as [%s] and starts without resources: no "
                      "backup could be read",
                      m_ScriptRecovery.setAsidePath.c_str());
    StartWithEmptyScript();
}

bool ResourceManager::RestoreScriptFromBackup(const std::string& script)
{
    // A backup is written whole or removed, so one that reads is the last script
    // saved (or one newer, whose copy over the script failed).
    for (const std::string& backup : ScriptBackups()) {
        const std::string path = AbsolutePath(backup);
        if (!EntryExists(path) || !CopyFileContents(path, script))
            continue;
        if (LoadScript()) {
            m_ScriptRecovery.restoredFrom = path;
            return true;
        }
        // Only the copy goes; the backup stays as it is.
        std::remove(script.c_str());
    }
    return false;
}

void ResourceManager::StartWithEmptyScript()
{
    m_Builder->AddEntity(new ResourceScriptEntity());
}

} // namespace ns_zarn
