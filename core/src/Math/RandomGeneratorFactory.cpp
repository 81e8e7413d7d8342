// RandomGeneratorFactory: makes the random number generators by kind.
#include "RandomGeneratorFactory.h"

#include <ctime>
#include <new>

#include "RandomMother.h"

namespace ns_zarn {

namespace {

// The seed is the current time's low 32 bits, so generators created within the same second get the
// same sequence. The nothrow form of new gives null instead of throwing when allocation fails.
RandomAdvancedMother* CreateTimeSeededMother()
{
    const int seed = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr))));
    return new (std::nothrow) RandomAdvancedMother(seed);
}

} // namespace

IRandomNumberAdvancedGenerator* RandomGeneratorFactory::CreateAdvancedGenerator(ENUM_ADVANCED_GENERATOR_TYPE type)
{
    // Only ADVANCED_GENERATOR_MOTHER yields a generator; every other kind gives null.
    return type == ADVANCED_GENERATOR_MOTHER ? CreateTimeSeededMother() : nullptr;
}

IRandomNumberGenerator* RandomGeneratorFactory::CreateBaseGenerator(ENUM_BASE_GENERACTOR_TYPE type)
{
    if (type != BASE_GENERATOR_MOTHER) {
        return nullptr;
    }
    // The base generator is the same advanced mother type, handed back through the base interface.
    IRandomNumberAdvancedGenerator* generator = CreateTimeSeededMother();
    return generator;
}

void RandomGeneratorFactory::DestoryGenerator(IRandomNumberGenerator* generator)
{
    // The pointer is the one a Create call returned; deleting null does nothing.
    delete generator;
}

} // namespace ns_zarn
