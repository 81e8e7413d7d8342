// The "json" and "text" serializers: loading, unloading and dumping their entities.
#include "CodecSerializers.h"

#include "JsonStreamIO.h"
#include "ResourceManagerLog.h"
#include "TextEntity.h"
#include "VeltaneDataStream.h"
#include "VeltaneJsoncppEntity.h"

#include <sys/stat.h>

namespace ns_zarn {

const std::string JsoncppSerializer::TYPE_NAME = "json";
const std::string TextSerializer::TYPE_NAME = "text";

namespace {

// Both codecs free an entity the same way.
bool DeleteEntity(ResourceEntity* entity)
{
    // A null entity returns false rather than counting as freed.
    if (entity == nullptr)
        return false;
    delete entity;
    return true;
}

bool FileExists(const std::string& path, bool& isRegularFile)
{
    // ::stat follows links, so a link to a regular file counts as one; any failing stat reports
    // the path as absent and leaves isRegularFile as it was.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    isRegularFile = S_ISREG(status.st_mode);
    return true;
}

} // namespace

bool JsoncppSerializer::LoadResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                         ResourceEntity*& entity)
{
    // The entity is handed out before parsing, so the caller receives it even when Parse fails;
    // nothing here frees it.
    auto* json = new VeltaneJsoncppEntity();
    entity = json;
    return JsonStreamIO::Parse(stream, *json->GetEntityPtr());
}

bool JsoncppSerializer::UnloadResourceImpl(const std::string& /*typeName*/, ResourceEntity* entity)
{
    return DeleteEntity(entity);
}

bool JsoncppSerializer::DumpResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                         ResourceEntity* entity)
{
    auto* json = dynamic_cast<VeltaneJsoncppEntity*>(entity);
    // An entity of another type fails the dump before anything is written.
    return json != nullptr && JsonStreamIO::Write(stream, *json->GetEntityPtr());
}

bool TextSerializer::LoadResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                      ResourceEntity*& entity)
{
    auto* text = new TextEntity();
    entity = text;
    // A missing file is an empty text; a file that is there but cannot be read
    // must fail, or a later save would replace it with nothing.
    bool isRegularFile = false;
    const bool exists = FileExists(stream.GetFileName(), isRegularFile);
    if (!exists)
        return true;
    // A folder, pipe or device fails the regular-file test before Open is tried, so such an entry
    // is never opened.
    if (!isRegularFile || !stream.Open()) {
        VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER, "Text file [%s] exists but cannot be read",
                          stream.GetFileName().c_str());
        return false;
    }
    stream.GetAsString(*text->GetEntityPtr());
    stream.Close();
    return true;
}

bool TextSerializer::UnloadResourceImpl(const std::string& /*typeName*/, ResourceEntity* entity)
{
    return DeleteEntity(entity);
}

bool TextSerializer::DumpResourceImpl(const std::string& /*typeName*/, VeltaneDataStream& stream,
                                      ResourceEntity* entity)
{
    auto* text = dynamic_cast<TextEntity*>(entity);
    if (text == nullptr || !stream.Open())
        return false;
    const std::string& bytes = *text->GetEntityPtr();
    // Flush and Close run even after a short write, so the stream is closed either way; the dump
    // succeeds only if every byte was written and both calls returned true.
    const uint32_t written = stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const bool flushed = stream.Flush();
    const bool closed = stream.Close();
    return written == bytes.size() && flushed && closed;
}

} // namespace ns_zarn
