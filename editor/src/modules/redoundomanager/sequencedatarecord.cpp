// The class name of sequence records.
#include "sequencedatarecord.h"

namespace ns_zarn {

const std::string SequenceDataRecord::CLASS_NAME = "SequenceDataRecord";

} // namespace ns_zarn
