// RandomGeneratorFactory: makes the random number generators by kind.
#pragma once

#include "RandomNumberGenerator.h"

namespace ns_zarn {

// Fixed underlying types: an unknown value that a caller passes is one the
// code handles, not undefined behaviour.
enum ENUM_ADVANCED_GENERATOR_TYPE : int { ADVANCED_GENERATOR_MOTHER = 0 };
enum ENUM_BASE_GENERACTOR_TYPE : int { BASE_GENERATOR_MOTHER = 0 };

// Makes generators seeded from the calendar time in seconds (generators made
// within the same second share their sequence). The caller owns them and
// hands them back to DestoryGenerator.
class RandomGeneratorFactory {
public:
    IRandomNumberAdvancedGenerator* CreateAdvancedGenerator(ENUM_ADVANCED_GENERATOR_TYPE type);
    IRandomNumberGenerator* CreateBaseGenerator(ENUM_BASE_GENERACTOR_TYPE type);
    // Null is ignored.
    void DestoryGenerator(IRandomNumberGenerator* generator);
};

} // namespace ns_zarn
