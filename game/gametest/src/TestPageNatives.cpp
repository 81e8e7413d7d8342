// The page functions' table and the page's arguments.
#include "TestPageNatives.h"

#include "TestBrowserClient.h"
#include "TestPageObjectReads.h"

#include <QJsonValue>

#include <cmath>
#include <limits>
#include <unordered_map>

namespace ns_zarn::testplayer {

using Client = TestBrowserClient;

// Each row has either a forwarded client member, sent to the browser side and answered with
// undefined, or a read function whose result is returned to the page. No shown row has both.
const TestPageNative TEST_PAGE_NATIVES[16] = {
    {PAGE_STOP_SCENE_OPERATION, "__stop3DSceneOperationEvent", &Client::StopSceneOperation, nullptr},
    {PAGE_START_SCENE_OPERATION, "__start3DSceneOperationEvent", &Client::StartSceneOperation, nullptr},
    {PAGE_STOP_SCENE_KEYBOARD, "__stop3DSceneKeyboardEvent", &Client::StopSceneKeyboard, nullptr},
    {PAGE_START_SCENE_KEYBOARD, "__start3DSceneKeyboardEvent", &Client::StartSceneKeyboard, nullptr},
    {PAGE_STOP_SCENE_MOUSE, "__stop3DSceneMouseEvent", &Client::StopSceneMouse, nullptr},
    {PAGE_START_SCENE_MOUSE, "__start3DSceneMouseEvent", &Client::StartSceneMouse, nullptr},
    {PAGE_SEND_INFO, "__sendInfo", &Client::SendInfo, nullptr},
    {PAGE_GET_ARRAY_PROPERTY, "__getArrayProperty", nullptr, &page_reads::GetArrayProperty},
    {PAGE_GET_ARRAY_PROPERTY_STRING, "__getArrayPropertyString", nullptr, &page_reads::GetPropertyString},
    {PAGE_GET_CLASS, "__getClass", nullptr, &page_reads::GetClass},
    {PAGE_GET_OBJECT, "__getObject", nullptr, &page_reads::GetObject},
    {PAGE_GET_PROPERTY, "__getProperty", nullptr, &page_reads::GetProperty},
    {PAGE_GET_PROPERTY_STRING, "__getPropertyString", nullptr, &page_reads::GetPropertyString},
    {PAGE_GET_SETTING, "__getSetting", nullptr, &page_reads::GetSetting},
    {PAGE_GET_SIZE, "__getSize", nullptr, &page_reads::GetSize},
    {PAGE_HAVE_OBJECT, "__haveObject", nullptr, &page_reads::HaveObject},
};

const TestPageNative* FindPageNative(const std::string& name)
{
    // Built once on first call. emplace keeps the first row of any duplicate name.
    static const std::unordered_map<std::string, const TestPageNative*> rows = [] {
        std::unordered_map<std::string, const TestPageNative*> table;
        for (const TestPageNative& native : TEST_PAGE_NATIVES)
            table.emplace(native.name, &native);
        return table;
    }();
    const auto found = rows.find(name);
    // Unknown names give nullptr, which callers treat as no such function.
    return found != rows.end() ? found->second : nullptr;
}

namespace {

// A number that is a whole number in the range of a signed or an unsigned 32-bit
// integer.
bool IsWhole(const QJsonValue& value, double low, double high)
{
    // Strings, booleans, null and missing values are never whole numbers.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Example: 3.5 fails, and 2147483648 fails for the signed range. 7.0 passes.
    return number >= low && number <= high && number == std::trunc(number);
}

} // namespace

int32_t ListInteger(const QJsonArray& list, int index)
{
    // An index past the end gives an undefined value, so the result is 0.
    const QJsonValue value = list.at(index); // undefined past the end
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Any value that isn't a whole number in int32 range reads as 0.
    return IsWhole(value, low, high) ? static_cast<int32_t>(value.toDouble()) : 0;
}

std::string ListText(const QJsonArray& list, int index)
{
    const QJsonValue value = list.at(index);
    return value.isString() ? value.toString().toStdString() : std::string();
}

uint32_t PageUnsignedArgument(const QJsonArray& arguments, int index)
{
    const QJsonValue value = arguments.at(index);
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<uint32_t>::max();
    // The accepted range runs from int32's minimum to uint32's maximum.
    if (!IsWhole(value, low, high))
        return 0;
    const double number = value.toDouble();
    // Negative values wrap through int32. Example: -1 becomes 4294967295.
    return number < 0.0 ? static_cast<uint32_t>(static_cast<int32_t>(number)) : static_cast<uint32_t>(number);
}

} // namespace ns_zarn::testplayer
