// The stream operations both file streams share, over the standard streams.
#pragma once

#include <cstdint>
#include <fstream>
#include <ios>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace ns_zarn {

// The stream operations both file streams share, over the standard stream that
// reads (std::istream) or the buffer that writes (std::streambuf).

// Maps the engine's open-mode bits (STREAM_OPEN_MODE) to std::ios flags.
std::ios::openmode ToStandardOpenMode(uint8_t openMode);

// Whether a file stream may open the path (VeltaneFileSystem::IsRegularFileOrAbsent);
// a refusal is logged with the path.
bool IsOpenableFile(const std::string& path);

// Whether a stream of the mode only reads (it has the input bit and no bit that writes).
bool ReadsOnly(uint8_t openMode);

// Opens the file of a stream: a mode that only reads through the gate of the game
// (FileGate::Game()), which reads a regular file alone and, in a player, only one that
// lies inside the game's folders once ".." and links are followed; the buffer then
// reads the very file the gate judged. A refusal other than a missing file is logged
// (once per path). Any other mode opens the path by name, as a file the writer owns.
// Null when nothing was opened.
std::unique_ptr<std::filebuf> OpenFileBuffer(const std::string& path, uint8_t openMode);

uint32_t ReadBytes(std::istream& in, void* buffer, uint32_t count);
// Writes through the buffer and returns the bytes it really took.
uint32_t WriteBytes(std::streambuf& out, const void* bytes, uint32_t count);
// False when buffered bytes could not be written out.
bool FlushBuffer(std::streambuf& out);

void SkipBytes(std::istream& in, int32_t offset);
void SeekTo(std::istream& in, uint32_t position);
uint32_t TellPosition(std::istream& in);
// Size of the file behind the stream, VeltaneDataStream::SIZE_UNKNOWN when it cannot
// be measured or does not fit in 32 bits; leaves the read position at the end.
uint32_t MeasureToEnd(std::istream& in);

// One line up to the first byte of delimiters with the standard line reader: at most
// maxCount bytes into buffer (room for maxCount + 1), the delimiter consumed and not
// stored; a carriage return before a line feed delimiter is dropped.
uint32_t ReadLineWithDelimiter(std::istream& in, char* buffer, uint32_t maxCount, const std::string& delimiters);

} // namespace ns_zarn
