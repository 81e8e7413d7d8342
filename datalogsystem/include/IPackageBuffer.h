// IPackageBuffer and DataPackageBuffer: the package stack of one undo scope.
#pragma once

#include "DataRecordPackage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// The package stack of one undo scope, with a cursor on the last applied package.
class IPackageBuffer {
public:
    virtual ~IPackageBuffer() = default;
    // Drops every package after the cursor, appends package and moves the cursor onto it.
    virtual void PushPackage(DataRecordPackage* package) = 0;
    virtual DataRecordPackage* GetCurrentPackage() = 0;
    virtual DataRecordPackage* PreviousPackage() = 0;
    virtual DataRecordPackage* NextPackage() = 0;
    virtual void GetUndoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages) = 0;
    virtual void GetRedoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages) = 0;
    virtual void Clear() = 0;
    virtual bool IsCollsion(const DataRecordPackage* package) const = 0;
    virtual std::vector<std::string> GetUndoPackageNames() const = 0;
    virtual std::vector<std::string> GetRedoPackageNames() const = 0;
    virtual void GetAllData(std::vector<DataRecord*>& records) const = 0;
};

class DataPackageBuffer : public IPackageBuffer {
public:
    DataPackageBuffer() = default;
    DataPackageBuffer(const DataPackageBuffer&) = delete;
    DataPackageBuffer& operator=(const DataPackageBuffer&) = delete;
    ~DataPackageBuffer() override;

    void PushPackage(DataRecordPackage* package) override;
    DataRecordPackage* GetCurrentPackage() override;
    DataRecordPackage* PreviousPackage() override;
    DataRecordPackage* NextPackage() override;
    void GetUndoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages) override;
    void GetRedoPackages(uint32_t count, std::vector<DataRecordPackage*>& packages) override;
    void Clear() override;
    bool IsCollsion(const DataRecordPackage* package) const override;
    std::vector<std::string> GetUndoPackageNames() const override;
    std::vector<std::string> GetRedoPackageNames() const override;
    void GetAllData(std::vector<DataRecord*>& records) const override;

    int32_t GetCursor() const { return m_Cursor; }

private:
    void DropAfterCursor();

    std::vector<DataRecordPackage*> m_Packages;
    int32_t m_Cursor = -1;
};

} // namespace ns_zarn
