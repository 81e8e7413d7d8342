// The extension rule every convertor and the conversion manager share.
#include "FileConvertor.h"

#include "StringHelper.h"

namespace ns_zarn {

std::string FileConvertor::GetExtension(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    std::string extension = dot == std::string::npos ? path : path.substr(dot + 1);
    StringHelper::ToLowerCase(extension);
    return extension;
}

} // namespace ns_zarn
