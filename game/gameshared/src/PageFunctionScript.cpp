// The page functions' script: arguments as JSON to a holder object, answers back.
#include "gameshared/PageFunctionScript.h"

#include "gameshared/JavaScriptText.h"

namespace ns_zarn {

// Builds a script that, run in a page, defines one global function per name; each turns its
// arguments into JSON text and passes the name and text to the holder's method. The holder is
// taken from the global named holderName, which is then deleted, so page scripts can reach it only
// through these functions.
QString PageFunctionScript(const QStringList& names, const QString& holderName, const QString& method, bool answers)
{
    QString functions;
    for (const QString& name : names) {
        // The name is quoted as a script literal, so any text can serve as the property key.
        const QString literal = JavaScriptStringLiteral(name);
        functions += QStringLiteral("global[%1] = makeNative(%1);\n").arg(literal);
    }
    // With answers, a null answer becomes undefined, and unset strips null members at any depth,
    // so {a:null,b:1} comes back as {b:1}.
    const QString call = answers ? QStringLiteral("var answer = holder.%1(name, text);\n"
                                                  "            return answer === null ? undefined : unset(answer);")
                                       .arg(method)
                                 : QStringLiteral("holder.%1(name, text);").arg(method);
    // keep lets arrays, strings, booleans and numbers through and turns anything else into null,
    // so f(1, {x:2}, "s") sends [1,null,"s"]. The single arg call fills %1 to %3 in one pass, so a
    // % inside a name is not substituted again.
    return QStringLiteral(R"((function (global, holder) {
    var stringify = JSON.stringify, isArray = Array.isArray;
    function keep(key) {
        var raw = this[key], kind = typeof raw;
        return isArray(raw) || kind === "string" || kind === "boolean" || kind === "number" ? raw : null;
    }
    function unset(value) {
        if (value === null || typeof value !== "object")
            return value;
        for (var key in value) {
            if (value[key] === null)
                delete value[key];
            else
                unset(value[key]);
        }
        return value;
    }
    function makeNative(name) {
        return function () {
            var values = [];
            for (var i = 0; i < arguments.length; ++i)
                values[i] = arguments[i];
            var text;
            try {
                text = stringify(values, keep);
            } catch (error) {
                text = "[]"; // an array that holds itself
            }
            %1
        };
    }
    %2
})(this, this.%3);
delete this.%3;)")
        .arg(call, functions, holderName);
}

} // namespace ns_zarn
