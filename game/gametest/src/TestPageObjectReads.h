// The page's object reads, one function per read of TEST_PAGE_NATIVES.
#pragma once

#include <QJsonArray>
#include <QVariant>

namespace ns_zarn::testplayer::page_reads {

// The object reads of the page: they read the object engine that runs in this
// process. The page runs on the frame-loop thread between frames, so the objects are
// the live ones and no lock is taken. Each answers null for nothing; failed checks
// are logged on "ObjectEngineJsInterface".
//
// Each takes the page's arguments: the object id first, then the property id and the
// element index where the read has them.
QVariant HaveObject(const QJsonArray& arguments);
QVariant GetClass(const QJsonArray& arguments);
QVariant GetSetting(const QJsonArray& arguments);
QVariant GetObject(const QJsonArray& arguments);
QVariant GetProperty(const QJsonArray& arguments);
// A text, or every text of a text array; "__getArrayPropertyString" answers the same.
QVariant GetPropertyString(const QJsonArray& arguments);
QVariant GetArrayProperty(const QJsonArray& arguments);
QVariant GetSize(const QJsonArray& arguments);

} // namespace ns_zarn::testplayer::page_reads
