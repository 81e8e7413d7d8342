// Finding the numbers of an object document that its text cannot hold.
#include "DocumentNumbers.h"

#include "GuardedJson.h"
#include "ObjectDocumentKeys.h"

#include <cmath>

namespace ns_zarn::DocumentNumbers {

namespace {

// Whether the value holds, at any depth, a number that is no finite one.
bool HoldsUnwritable(const Json::Value& value)
{
    if (value.type() == Json::realValue)
        return !std::isfinite(value.asDouble());
    if (!value.isArray() && !value.isObject())
        return false;
    for (const Json::Value& member : value)
        if (HoldsUnwritable(member))
            return true;
    return false;
}

} // namespace

bool FindUnwritable(const Json::Value& document, Place& place)
{
    if (!document.isArray() && !document.isObject())
        return HoldsUnwritable(document);
    for (auto record = document.begin(); record != document.end(); ++record) {
        if (!HoldsUnwritable(*record))
            continue;
        place = {record.name(), std::string()};
        const Json::Value& data = GuardedJson::Find(*record, ObjectDocumentKeys::PROPERTY_DATA);
        if (!data.isObject())
            return true;
        for (auto property = data.begin(); property != data.end(); ++property) {
            if (HoldsUnwritable(*property)) {
                place.property = property.name();
                break;
            }
        }
        return true;
    }
    return false;
}

} // namespace ns_zarn::DocumentNumbers
