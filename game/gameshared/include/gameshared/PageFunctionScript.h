// The script that puts page functions on a frame's window object.
#pragma once

#include <QString>
#include <QStringList>

namespace ns_zarn {

// The script, to run in a frame before its own scripts, that makes one page
// function per name on the window object. Each function passes its arguments on as
// one JSON text, with arrays, texts, booleans and numbers kept and anything else
// (null, undefined, objects, functions; numbers that are not finite) as null, by
// calling method (the function's name, the text) on the object the window holds
// under holderName; the script takes that object into the functions and removes
// it from the window. The JSON functions are taken at once, so a page that
// replaces them later does not change the functions; the replacer reads the raw
// value, so what a toJSON of the page returns is not used. Without answers a
// function returns undefined; with them it returns what the method returns, null
// read as "not set": undefined itself, and in arrays and objects a slot or member
// left out.
QString PageFunctionScript(const QStringList& names, const QString& holderName, const QString& method, bool answers);

} // namespace ns_zarn
