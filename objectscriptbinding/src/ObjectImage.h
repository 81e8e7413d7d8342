// An object's properties as one run of numbers, which the script helper MAKE_OBJECT
// turns into the object "__getObject" gives.
#pragma once

#include "IObject.h"

#include <vector>

namespace ns_zarn {

// Appends, for each property of the object in the object's own order, the property
// id, a kind and the values as a script reads them (ids and settings as signed
// 32-bit numbers, string values as their ids, the null object id as NaN):
//   0 number, 1 boolean (0 or 1), 2 object id: one value;
//   3 vector: k, then k components;
//   4 numbers, 5 object ids, 6 booleans: count, then count values;
//   7 vectors: count, k, then count * k components;
//   8 no value the script can read (undefined).
// Returns the largest property id (0 for an object without properties).
unsigned int AppendObjectImage(const IObject& object, std::vector<double>& image);

} // namespace ns_zarn
