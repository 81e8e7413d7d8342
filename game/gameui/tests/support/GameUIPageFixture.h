// A started game user interface on a capturing view, a message center with a
// recording handler for the logic module, and test pages in a folder of their own.
#pragma once

#include "CapturingView.h"
#include "RecordingMessageHandler.h"
#include "TestFolder.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneGameUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// Makes the folder the working folder while it lives.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path) : m_Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_Previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_Previous;
};

class GameUIPageTest : public ::testing::Test {
protected:
    // The message type of the message that every test page sends once it has loaded.
    static constexpr int32_t LOADED_TYPE = 999;

    GameUIPageTest();
    ~GameUIPageTest() override;

    // Writes a page of the given body (HTML) as name into the test folder and
    // loads it; true once the page has loaded. The page sends a message of type
    // LOADED_TYPE from its load event.
    bool LoadPage(const std::string& body, const std::string& name = "page.html");
    // One frame of the player: a message loop step, then the queued messages.
    void Frame();
    // Frames until the condition holds; false when it does not within a long time.
    bool FramesUntil(const std::function<bool()>& condition);
    // Runs the script in the page, then frames until the logic has received a
    // message of the type; that message (a zero message, with a test failure, when
    // none came).
    GAME_MSG Reply(const std::string& script, int32_t type);
    // The messages of a type that the logic received.
    std::vector<GAME_MSG> Received(int32_t type) const;

    TestFolder folder;
    CapturingView view;
    std::vector<ReceivedMessage> received;
    std::unique_ptr<VeltaneGameMessageCenter> center;
    std::unique_ptr<RecordingMessageHandler> logic;
    VeltaneGameUI ui;
};

} // namespace ns_zarn::test
