// DataPackageBuffer: the package stack of one undo scope and its cursor.
#include "IPackageBuffer.h"

namespace ns_zarn {

// Deletes every package, and with them the records each package owns.
DataPackageBuffer::~DataPackageBuffer()
{
    Clear();
}

// Keeps indices 0 through the cursor; with a cursor of -1 every package goes.
void DataPackageBuffer::DropAfterCursor()
{
    while (static_cast<int32_t>(m_Packages.size()) > m_Cursor + 1) {
        delete m_Packages.back();
        m_Packages.pop_back();
    }
}

// Example: with five packages and the cursor on 2, packages 4 and 3 are deleted, the new one lands
// at index 3 and the cursor moves there. A null package leaves the redo packages in place.
void DataPackageBuffer::PushPackage(DataRecordPackage* package)
{
    if (!package)
        return;
    DropAfterCursor();
    m_Packages.push_back(package);
    m_Cursor = static_cast<int32_t>(m_Packages.size()) - 1;
}

DataRecordPackage* DataPackageBuffer::GetCurrentPackage()
{
    return m_Cursor >= 0 ? m_Packages[m_Cursor] : nullptr;
}

// From 0 the cursor goes to -1 and null is returned; at -1 it stays put.
DataRecordPackage* DataPackageBuffer::PreviousPackage()
{
    if (m_Cursor >= 0)
        --m_Cursor;
    return GetCurrentPackage();
}

// The cursor moves only when a package exists after it, so at the end it stays and null is
// returned.
DataRecordPackage* DataPackageBuffer::NextPackage()
{
    if (m_Cursor + 1 >= static_cast<int32_t>(m_Packages.size()))
        return nullptr;
    return m_Packages[++m_Cursor];
}

// With five packages and the cursor on 2, a count of 2 appends indices 2 and 1, newest first;
// GetRedoPackages would append 3 and 4.
void DataPackageBuffer::GetUndoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages)
{
    for (int32_t i = m_Cursor; i >= 0 && count > 0; --i, --count)
        packages.push_back(m_Packages[i]);
}

void DataPackageBuffer::GetRedoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages)
{
    for (size_t i = static_cast<size_t>(m_Cursor + 1); i < m_Packages.size() && count > 0; ++i, --count)
        packages.push_back(m_Packages[i]);
}

void DataPackageBuffer::Clear()
{
    for (DataRecordPackage* package : m_Packages)
        delete package;
    m_Packages.clear();
    m_Cursor = -1;
}

bool DataPackageBuffer::IsCollsion(const DataRecordPackage* package) const
{
    for (const DataRecord* record : package->GetUndoList())
        for (const DataRecordPackage* mine : m_Packages)
            if (mine->IsCollsion(record))
                return true;
    return false;
}

std::vector<std::string> DataPackageBuffer::GetUndoPackageNames() const
{
    std::vector<std::string> names;
    for (int32_t i = m_Cursor; i >= 0; --i)
        names.push_back(m_Packages[i]->GetName());
    return names;
}

std::vector<std::string> DataPackageBuffer::GetRedoPackageNames() const
{
    std::vector<std::string> names;
    for (size_t i = static_cast<size_t>(m_Cursor + 1); i < m_Packages.size(); ++i)
        names.push_back(m_Packages[i]->GetName());
    return names;
}

// Only applied packages, 0 through the cursor, contribute.
void DataPackageBuffer::GetAllData(std::vector<DataRecord*>& records) const
{
    for (int32_t i = 0; i <= m_Cursor; ++i)
        m_Packages[i]->GetAllData(records);
}

} // namespace ns_zarn
