// The test player's page functions: their table, the scene input flags they switch,
// the object reads they answer and the forwarded calls the browser side handles.
#pragma once

#include <QJsonArray>
#include <QVariant>

#include <cstdint>
#include <string>

namespace ns_zarn {
class IObject;
}

namespace ns_zarn::testplayer {

class TestBrowserClient;

// The sixteen page functions (0 is no function).
enum ENUM_TEST_PAGE_NATIVE : int32_t {
    PAGE_NATIVE_NONE = 0,
    PAGE_STOP_SCENE_OPERATION = 1,
    PAGE_START_SCENE_OPERATION = 2,
    PAGE_STOP_SCENE_KEYBOARD = 3,
    PAGE_START_SCENE_KEYBOARD = 4,
    PAGE_STOP_SCENE_MOUSE = 5,
    PAGE_START_SCENE_MOUSE = 6,
    PAGE_SEND_INFO = 7,
    PAGE_GET_ARRAY_PROPERTY = 8,
    PAGE_GET_ARRAY_PROPERTY_STRING = 9,
    PAGE_GET_CLASS = 10,
    PAGE_GET_OBJECT = 11,
    PAGE_GET_PROPERTY = 12,
    PAGE_GET_PROPERTY_STRING = 13,
    PAGE_GET_SETTING = 14,
    PAGE_GET_SIZE = 15,
    PAGE_HAVE_OBJECT = 16,
};

// One page function: its id, its name and who answers it. A forwarded call travels to
// the browser side, where its action runs on the browser client; a read is answered
// at once with what the page gets back. Each row has one of the two.
struct TestPageNative {
    using Forwarded = void (TestBrowserClient::*)(const QJsonArray& arguments);
    using Read = QVariant (*)(const QJsonArray& arguments);
    ENUM_TEST_PAGE_NATIVE id;
    const char* name;
    Forwarded forwarded;
    Read read;
};
// TEST_PAGE_NATIVES: the one list of the page functions, in id order. The functions a
// page gets, and the dispatch on both sides, are read from it.
extern const TestPageNative TEST_PAGE_NATIVES[16];
// The row of a name; null for a name without a function.
const TestPageNative* FindPageNative(const std::string& name);

// Whether keyboard and mouse input also drive the 3D scene (both 1 at start). Only
// the browser side's forwarded calls write them, only the test input reads them,
// both on the frame-loop thread.
struct TestInputFlags {
    uint8_t sceneKeyboardInput = 1;
    uint8_t sceneMouseInput = 1;
};

// A forwarded page call: the function's name and its arguments (arrays, texts,
// booleans and numbers; null for anything else).
struct TestProcessMessage {
    std::string name;
    QJsonArray arguments;
};

// The page's arguments as the browser's value lists read them: a number that is a
// 32-bit integer reads as an integer and a text as a text; a missing item, or one
// of another kind, reads as 0 or as empty text. Page function arguments read as
// unsigned integers take the bits of any 32-bit integer, signed or not, and 0 for
// anything else.
int32_t ListInteger(const QJsonArray& list, int index);
std::string ListText(const QJsonArray& list, int index);
uint32_t PageUnsignedArgument(const QJsonArray& arguments, int index);

// An answer to the page: a value, or null for "nothing set" (a function that
// returns nothing, an array slot or object member left unset).
//
// One property of an object as the page sees it, by the property's type: ids,
// unsigned values and string ids as unsigned integers, integers, reals as
// doubles, booleans, vectors as arrays of 2, 3 or 4 doubles, arrays element by
// element (a null object id in an object array leaves its slot unset); null for a
// type the page does not take.
QVariant PropertyToValue(const IObject& object, uint32_t property);

} // namespace ns_zarn::testplayer
