// Copying a source file into a new resource of the resource manager.
#include "resourcefileconvertor.h"

#include "ConvertManager.h"
#include "DesignerFile.h"
#include "ResourceManager.h"
#include "utilsmodulelog.h"

#include <QFileInfo>

namespace ns_zarn {

bool ResourceFileConvertor::copyIntoResource(const std::string& sourcePath, const FileSizeBound& bound,
                                             const std::string& typeName, const std::string& resourceName)
{
    ResourceManager* resources = m_Manager != nullptr ? m_Manager->GetResourceManager() : nullptr;
    if (resources == nullptr) {
        qCWarning(lcUtilsModule) << "ResourceFileConvertor: no resource manager to import" << sourcePath.c_str();
        return false;
    }
    // Only a regular file is taken: a pipe would be waited on, a device read without end.
    std::string why;
    if (!IsDesignerFile(sourcePath, why)) {
        refuse(why);
        return false;
    }
    const QFileInfo source(QString::fromStdString(sourcePath));
    // An empty file is no sound and no picture: it would be filed as one that plays or
    // shows nothing.
    uint64_t size = 0;
    if (MeasureFileSize(sourcePath, size) && size == 0) {
        m_Manager->SetLastError(tr("the file is empty").toStdString());
        return false;
    }
    // One the game would refuse is not copied: the copy alone would take the disk and
    // the window's time for what never plays or shows.
    if (const std::string refusal = FileSizeRefusal(size, bound); !refusal.empty()) {
        refuse(refusal);
        return false;
    }
    const uint32_t id = resources->CreateResourceByCopyFile(sourcePath, typeName, resourceName, false);
    if (id == resources->InvalidResourceId()) {
        m_Manager->SetLastError(source.isReadable()
                                    ? tr("it could not be copied into the resources' folder").toStdString()
                                    : tr("the file cannot be read").toStdString());
        return false;
    }
    m_Manager->lastResourceId = id;
    return true;
}

void ResourceFileConvertor::refuse(const std::string& why)
{
    if (m_Manager != nullptr)
        m_Manager->SetLastError(why);
}

} // namespace ns_zarn
