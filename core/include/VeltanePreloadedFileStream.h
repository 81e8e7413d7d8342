// VeltanePreloadedFileStream: a read stream shared by every holder of the same file.
#pragma once

#include "VeltaneDataStream.h"

#include <fstream>
#include <istream>
#include <memory>

namespace ns_zarn {

class PreloadedStreamRegistry;

// A read stream shared by every holder of the same full path and counted by
// reference. The file system makes, shares and releases these through the
// process-wide registry (FileSystem::CreatePreloadedFileStream and
// DestroyPreloadedFileStream); opening enters the stream in the registry under its
// name, destruction takes it out. A mode that only reads opens the file through the
// gate of the game (FileGate::Game()).
class VeltanePreloadedFileStream : public VeltaneDataStream {
public:
    VeltanePreloadedFileStream(const std::string& name, uint8_t openMode);
    ~VeltanePreloadedFileStream() override;

    uint8_t GetOpenMode() const { return m_OpenMode; }
    uint32_t GetReferenceCount() const { return m_ReferenceCount; }

    uint32_t GetSize() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* bytes, uint32_t count) override;
    bool Flush() override;
    uint32_t ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters = "\n") override;
    void Skip(int32_t offset) override;
    void Seek(uint32_t position) override;
    uint32_t Tell() override;
    bool Eof() const override;
    // Does nothing when already open; otherwise opens the file and registers the
    // stream under its name (also when the file could not be opened).
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override;

protected:
    // Changed only while the registry lock is held.
    uint32_t m_ReferenceCount = 1;

private:
    friend class PreloadedStreamRegistry;

    // Opens the file, measures it and places the read position; no registration.
    void OpenFile();

    std::unique_ptr<std::filebuf> m_Buffer; // while open
    std::iostream m_FileStream{nullptr};    // over m_Buffer
    uint8_t m_OpenMode;
    uint32_t m_Size = 0;
    bool m_Opened = false;
};

} // namespace ns_zarn
