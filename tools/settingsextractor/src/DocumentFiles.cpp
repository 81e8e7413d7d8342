// Reading and writing whole files for the settings extractor.
#include "DocumentFiles.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace ns_zarn {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

bool ReadWholeFile(const std::string& path, std::string& content)
{
    FileHandle file(std::fopen(path.c_str(), "r"));
    if (!file)
        return false;
    content.clear();
    char buffer[65536];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0)
        content.append(buffer, count);
    return !std::ferror(file.get());
}

WriteResult WriteWholeFile(const std::string& path, const std::string& content)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return WriteResult::CannotOpen;
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed ? WriteResult::Written : WriteResult::WriteFailed;
}

bool NameSameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

} // namespace ns_zarn
