// Where the outdoor pages find their pictures: the program's "Model/" folder and the texture library's folders.
#pragma once

#include <QString>

namespace ns_zarn {

// "<program folder>/Model/" (ProgramFolder).
QString modelFolder();
// "<program folder>/texture/<suffix>/<name>" (a png is looked for in texture/png).
QString libraryTexturePath(const QString& sName);
// The part of a path after its last "/".
QString fileNameOf(const QString& sPath);

} // namespace ns_zarn
