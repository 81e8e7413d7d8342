// The game player's script host: the object-engine functions, the player's own
// four natives and the data scripts that show the game's design data, settings
// and save document to its scripts.
#pragma once

#include "PlayerScriptHost.h"
#include "VeltaneJsInterface.h"

#include <cstdint>
#include <string>
#include <vector>

#include <v8.h>

namespace ns_zarn {

class VeltaneGameLogic;

// The data scripts after the save document, in their order: a script resource
// run after its prefix text, or (resource 0) a script text of its own. The three
// start-up scripts run once the window and the engine stand.
struct GameDataScript {
    uint32_t resourceId;
    const char* text;
};
const std::vector<GameDataScript>& GameDataScripts();
inline constexpr uint32_t GAME_STARTUP_SCRIPTS[] = {100049, 100029, 100050};

// The ids of the scripts the player runs (the data scripts, then the start-up
// scripts) that the game lacks, in that order: not declared in the resource manager
// script, declared without its file, or declared as another type than "text".
std::vector<uint32_t> MissingGameScripts();

// The natives: "__getMsg" (drains the game logic's script queue into an array
// of {module, id, type, info, callback, objId}), "__sendInfo" (queues a message
// with a priority), "__acknowledge" (has the message center handle a message
// at once) and "__save" (saves the object engine: the save document). They read
// the message center's singleton and the logic given to SetGameLogic; called
// before those exist, they do nothing ("__getMsg" gives an empty array). Only
// "__save" raises a script error, when the save would be larger than a save may be
// (VeltaneObjectEngine::MAX_SAVE_BYTES): nothing is written then, and the save
// before it stays. A save that fails otherwise (a folder its player may not write) is
// logged with why, each failure once however often the game saves.
class GameScriptHost {
public:
    GameScriptHost();
    ~GameScriptHost();
    GameScriptHost(const GameScriptHost&) = delete;
    GameScriptHost& operator=(const GameScriptHost&) = delete;

    // Makes the host anew (the one made before is destroyed), registers the
    // object-engine functions and the four natives, creates the context, gives it
    // the save document "<data root>/json/5.json" as the global SaveData (data,
    // never run: see SaveDocument.h) and runs the data scripts: the design data,
    // the settings, the dictionary, the editor settings, "UI=false;" and the game's
    // scripts. The scripts the game lacks, data and start-up scripts alike, are
    // named once, in one logged error, and are not run. False (logged) when the
    // script host cannot be made.
    bool Start(const std::string& dataRoot);
    // The three start-up scripts, in order (those the game has). Data and start-up
    // scripts stop at the first that fills the script heap.
    void RunStartupScripts();
    // The script text "update()", once per frame.
    void RunUpdate();
    // Drops the host's context; the host stays for the rest of the process.
    void Close();

    VeltaneJsInterface* Host() const { return m_Scripts.Host(); }
    // True once a script filled the script heap: the host runs no more of them.
    bool HeapBoundReached() const { return Host() != nullptr && Host()->HeapBoundReached(); }

    // The logic whose script queue "__getMsg" drains; null before the logic exists.
    static void SetGameLogic(VeltaneGameLogic* logic);

private:
    void RunDataScripts(const std::string& dataRoot);
    void RunScriptResource(uint32_t id, const std::string& prefix);

    PlayerScriptHost m_Scripts;
    std::vector<uint32_t> m_Missing; // the game's scripts it lacks, found by Start
};

} // namespace ns_zarn
