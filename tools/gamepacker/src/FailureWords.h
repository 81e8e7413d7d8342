// Words for why a system call of the packer failed.
#pragma once

#include <string>

namespace ns_zarn {

// The system's words for the error number, with a full file system or a used-up quota
// named as such: the designer then knows to make room, or to pack elsewhere.
std::string FailureWords(int error);

} // namespace ns_zarn
