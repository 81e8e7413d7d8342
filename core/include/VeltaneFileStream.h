// VeltaneFileStream: a private stream over one file.
#pragma once

#include "VeltaneDataStream.h"

#include <fstream>
#include <memory>

namespace ns_zarn {

// A private stream over one file. Made closed by the file system; Open opens it,
// Close ends it for good (the standard streams are released and cannot be reopened).
// A mode with the input bit reads through an input stream, any other mode through an
// input/output stream.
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
    std::unique_ptr<std::ifstream> m_InputStream;
    std::unique_ptr<std::fstream> m_InOutStream;
    std::istream* m_CurrentStream = nullptr; // whichever of the two exists
    uint8_t m_OpenMode;
};

} // namespace ns_zarn
