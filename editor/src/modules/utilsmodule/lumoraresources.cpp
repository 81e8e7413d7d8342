// Registering the editor's compiled-in pictures.
#include "lumoraresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function at global scope.
static void initLumoraResourceFile()
{
    Q_INIT_RESOURCE(lumora);
}

namespace ns_zarn {

void initLumoraResources()
{
    static const bool registered = (initLumoraResourceFile(), true);
    Q_UNUSED(registered);
}

} // namespace ns_zarn
