// Finding the numbers of an object document that its text cannot hold.
#pragma once

#include <json/value.h>

#include <string>

namespace ns_zarn::DocumentNumbers {

// Where a number lies in an object document: the record's member name and, when the
// number is inside the record's "propertyData", the property's member name (empty
// otherwise).
struct Place {
    std::string record;
    std::string property;
};

// JSON's text has no infinity and no NaN, and the documents' writer refuses a document
// that holds one (JsonStreamIO::StyledText). Finds the first such number of the
// document, records in member order, to name it; false when it holds none.
bool FindUnwritable(const Json::Value& document, Place& place);

} // namespace ns_zarn::DocumentNumbers
