// The script array "__getInfo" returns: one object per notification.
#pragma once

#include "TestScriptInfo.h"

#include <v8.h>

#include <deque>

namespace ns_zarn::testplayer {

// {module, id, type, msg, callback} per record, in the records' order, made in the
// isolate's current context; an empty array when the objects cannot be made (logged).
v8::Local<v8::Array> ScriptInfoArray(v8::Isolate* isolate, const std::deque<TestScriptInfo>& infos);

} // namespace ns_zarn::testplayer
