#include "JsonStreamIO.h"

#include "VeltaneDataStream.h"

#include <cstdio>
#include <exception>
#include <json/reader.h>
#include <json/writer.h>

// Json::Reader and Json::StyledWriter are the formats the files are written in.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace ns_zarn::JsonStreamIO {

bool ParseText(const std::string& text, Json::Value& document)
{
    Json::Reader reader(Json::Features::all());
    std::string messages;
    bool parsed = false;
    try {
        parsed = reader.parse(text, document, true);
        if (!parsed)
            messages = reader.getFormattedErrorMessages();
    } catch (const std::exception& error) {
        // The reader throws on input nested too deeply.
        messages = error.what();
        parsed = false;
    }
    if (!parsed)
        std::printf("Failed to parse input file: \n%s\n", messages.c_str());
    return parsed;
}

bool Parse(VeltaneDataStream& stream, Json::Value& document)
{
    std::string text;
    stream.Open();
    stream.GetAsString(text);
    stream.Close();
    return ParseText(text, document);
}

bool Write(VeltaneDataStream& stream, const Json::Value& document)
{
    std::string text;
    try {
        Json::StyledWriter writer;
        text = writer.write(document);
    } catch (const std::exception&) {
        return false;
    }
    if (!stream.Open())
        return false;
    const uint32_t written = stream.Write(text.data(), static_cast<uint32_t>(text.size()));
    const bool flushed = stream.Flush();
    const bool closed = stream.Close();
    return written == text.size() && flushed && closed;
}

} // namespace ns_zarn::JsonStreamIO
