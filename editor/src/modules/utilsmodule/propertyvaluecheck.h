// The one check of a value typed for an object property against what the property holds.
#pragma once

#include "ObjectEngineTypes.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace ns_zarn {

// Every field that writes a property of an object (a database page's, through the
// database editor's bridge; a property page's; an edit of a name) asks this check first
// and writes nothing when it refuses, so a typed value is never stored as something
// else:
// - a real number (alone, in a vector or an array) lies within a float's finite range;
// - a whole number lies within its type's own range (Int -2147483648 to 2147483647; Uint,
//   a string id, an object id and a setting 0 to 4294967295), never wrapped or clamped;
// - a text given for a number is read whole (readNumber) as a number of that kind: "1e3"
//   is 1000 for an Int, while "2.9" for an Int, "1,5", "0x10" or "12 apples" are refused;
// - a name (an entity's, a scene's, a resource's, a battle's) is not empty.
// Values are QVariants as the database editor's pages give them (numbers of any kind,
// texts, lists, null). What is neither a number nor a text (null, a bool) is left to the
// conversions, which take it as 0 or false as always. The answers are the refusal's words
// for the designer (translated), naming the value and its type; empty when the value fits.
class PropertyValueCheck {
    Q_DECLARE_TR_FUNCTIONS(PropertyValueCheck)

public:
    // The property's whole value, by the engine's type of the property.
    static QString refusal(ENUM_OBJECT_PROPERTY property, const QVariant& value);
    // What an insertion or an append takes into an array property: one element, or a
    // list of elements (for an array of vectors, a list of vectors).
    static QString elementsRefusal(ENUM_OBJECT_PROPERTY property, const QVariant& value);
    // One element of an array property.
    static QString elementRefusal(ENUM_OBJECT_PROPERTY property, const QVariant& value);
    // A value of a single value type (the null value arrays of that type are filled with).
    static QString typeRefusal(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, const QVariant& value);
    // An object's setting: a whole number from 0 to 4294967295 (the last means none).
    static QString settingRefusal(const QVariant& value);
    // The number a text typed for a number reads as: the whole text, blanks around it
    // aside, is one decimal number with an optional sign, point and exponent ("-12",
    // ".5", "1e3"). False, the number left as it was, for anything else. The page
    // value conversions read texts with it too, so a text is stored as the number
    // the check judged.
    static bool readNumber(const QString& text, double& number);

    PropertyValueCheck() = delete;
};

} // namespace ns_zarn
