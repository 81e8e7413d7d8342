// The editor's convertors that copy a source file into a new resource.
#pragma once

#include "FileConvertor.h"
#include "FileSizeBound.h"

#include <QCoreApplication>

#include <string>

namespace ns_zarn {

// Keeps the conversion manager it was made for; a conversion copies the source file
// into a permanent resource and, on success, leaves its id in the manager's
// lastResourceId.
class ResourceFileConvertor : public FileConvertor {
    Q_DECLARE_TR_FUNCTIONS(ResourceFileConvertor)

public:
    explicit ResourceFileConvertor(ConvertManager* manager) : m_Manager(manager) {}

    void SetConvertManager(ConvertManager* manager) override { m_Manager = manager; }
    ConvertManager* GetConvertManager() override { return m_Manager; }

protected:
    // False (the manager's lastResourceId untouched, its last error saying why) when
    // the file is no regular file (refused at once, DesignerFile.h), is empty, holds
    // more than the bound of its kind (measured, before a byte is read or copied), or
    // the resource manager could not make the resource or copy the file.
    bool copyIntoResource(const std::string& sourcePath, const FileSizeBound& bound, const std::string& typeName,
                          const std::string& resourceName);
    // For the convertors: the reason a conversion failed, for the designer.
    void refuse(const std::string& why);

private:
    ConvertManager* m_Manager;
};

} // namespace ns_zarn
