// FormerValueForms: the text a document gave real-valued properties before the mirror rewrote them.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <unordered_map>

namespace ns_zarn {

// A document written by hand or by another tool may give a real-valued property a
// form of its own: "60" for 60.0, more digits than a float keeps. The objects hold
// floats, so a value the mirror writes back (undo restoring it, a record re-created)
// would come out as "60.0". The mirror keeps the first form it replaces or removes for
// each object and property, and a value written later that reads as the same floats
// takes that form again: undo leaves the document's text as it was.
class FormerValueForms {
public:
    // Whether values of the type code are kept: reals and vectors, single or array.
    static bool Holds(unsigned int type);

    // Keeps what the document holds for the object's property before the mirror
    // changes or removes it, unless a form is kept for it already; null is nothing.
    void Keep(unsigned int id, unsigned int prop, const Json::Value& value);
    void Keep(unsigned int id, unsigned int prop, Json::Value&& value);
    // Gives value the form kept for the object's property when that form reads as
    // the same floats.
    void Restore(unsigned int id, unsigned int prop, Json::Value& value) const;

private:
    std::unordered_map<uint64_t, Json::Value> m_Forms;
};

} // namespace ns_zarn
