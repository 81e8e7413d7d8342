// Reading and writing JSON documents through data streams.
#include "JsonStreamIO.h"

#include "ResourceManagerLog.h"
#include "VeltaneDataStream.h"

#include <exception>
#include <filesystem>
#include <json/reader.h>

// Json::Reader reads the files (with comments).
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace ns_zarn::JsonStreamIO {

bool ParseText(const std::string& text, Json::Value& document, std::string& errors)
{
    Json::Reader reader(Json::Features::all());
    try {
        if (reader.parse(text, document, true))
            return true;
        errors = reader.getFormattedErrorMessages();
    } catch (const std::exception& error) {
        // The reader throws on input nested too deeply.
        errors = error.what();
    }
    return false;
}

bool Parse(VeltaneDataStream& stream, Json::Value& document)
{
    // A file that cannot be opened is said to be so, not read as an empty text.
    if (!stream.Open()) {
        std::error_code error;
        const bool missing = !std::filesystem::exists(stream.GetFileName(), error);
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "The file [%s] %s", stream.GetFileName().c_str(),
                          missing ? "is missing" : "cannot be opened");
        return false;
    }
    // Measured in 64 bits where the stream names a file; read no further than the bound
    // in any case, so that a file that grows meanwhile is refused too.
    uint64_t size = 0;
    std::string refusal = MeasureFileSize(stream.GetFileName(), size) ? FileSizeRefusal(size, DOCUMENT_BOUND) : "";
    std::string text;
    if (refusal.empty() && !stream.GetAsStringWithin(text, DOCUMENT_BOUND.bytes))
        refusal = FileSizeRefusal(DOCUMENT_BOUND);
    stream.Close();
    if (!refusal.empty()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "The file [%s] is not read: %s", stream.GetFileName().c_str(),
                          refusal.c_str());
        return false;
    }
    std::string errors;
    if (ParseText(text, document, errors))
        return true;
    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Failed to parse input file [%s]: %s", stream.GetFileName().c_str(),
                      errors.c_str());
    return false;
}

bool Write(VeltaneDataStream& stream, const Json::Value& document, const FileSizeBound& bound)
{
    std::string text;
    bool made = false;
    try {
        made = StyledText(document, text);
    } catch (const std::exception&) {
        return false;
    }
    // A file past the bound, or with a number no reader takes, would be refused by the
    // next read: the one there stays.
    const std::string refusal =
        made ? FileSizeRefusal(text.size(), bound)
             : "it holds an infinite number or no number (NaN), which the text of a JSON document cannot hold";
    if (!refusal.empty()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "The file [%s] is not written, it keeps what it held: %s",
                          stream.GetFileName().c_str(), refusal.c_str());
        return false;
    }
    if (!stream.Open())
        return false;
    // Within the bound, the size fits the stream's 32 bits.
    const uint32_t written = stream.Write(text.data(), static_cast<uint32_t>(text.size()));
    const bool flushed = stream.Flush();
    const bool closed = stream.Close();
    return written == text.size() && flushed && closed;
}

} // namespace ns_zarn::JsonStreamIO
