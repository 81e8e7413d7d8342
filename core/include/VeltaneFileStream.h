// VeltaneFileStream: a private stream over one file.
#pragma once

#include "VeltaneDataStream.h"

#include <fstream>
#include <istream>
#include <memory>

namespace ns_zarn {

// A private stream over one file. Made closed by the file system; Open opens it,
// Close ends it for good (it cannot be reopened). A mode with the input bit only
// reads, and opens the file through the gate of the game (FileGate::Game()); any
// other mode reads and writes the file it opens by name.
class VeltaneFileStream : public VeltaneDataStream {
public:
    VeltaneFileStream(const std::string& name, uint8_t openMode);
    ~VeltaneFileStream() override;

    uint8_t GetOpenMode() const { return m_OpenMode; }

    uint32_t GetSize() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* bytes, uint32_t count) override;
    bool Flush() override;
    uint32_t ReadLine(char* buffer, uint32_t maxCount, const std::string& delimiters = "\n") override;
    void Skip(int32_t offset) override;
    void Seek(uint32_t position) override;
    uint32_t Tell() override;
    bool Eof() const override;
    bool Open() override;
    bool Close() override;
    bool IsOpen() const override;

private:
    bool ReadsOnly() const { return (m_OpenMode & STREAM_MODE_IN) != 0; }

    std::unique_ptr<std::filebuf> m_Buffer; // while open
    std::iostream m_Stream{nullptr};        // over m_Buffer
    uint8_t m_OpenMode;
    bool m_Ended = false;
};

} // namespace ns_zarn
