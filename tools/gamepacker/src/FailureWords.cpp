// Naming the errors of the packer's system calls.
#include "FailureWords.h"

#include <cerrno>
#include <cstring>

namespace ns_zarn {

std::string FailureWords(int error)
{
    const std::string system = std::strerror(error);
    if (error == ENOSPC)
        return "the file system is full (" + system + ")";
    if (error == EDQUOT)
        return "the disk quota is used up (" + system + ")";
    return system;
}

} // namespace ns_zarn
