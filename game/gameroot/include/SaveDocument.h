// The save document as the game's scripts see it: read through the game's gate and
// given to them as data, never run.
#pragma once

#include <string>

namespace ns_zarn {

class VeltaneJsInterface;

// "<data root>/json/5.json", where the object engine writes the game's save.
std::string SaveDocumentPath(const std::string& dataRoot);

// The save document's text, read through the game's gate (FileGate::Game()); empty
// when there is none. One the gate refuses (it leads out of the game's folders, it
// is no regular file), one larger than a save may be
// (VeltaneObjectEngine::MAX_SAVE_BYTES) and one that cannot be read are named in an
// error, with the reason, and taken as none.
std::string ReadSaveDocument(const std::string& dataRoot);

// Gives the host's context the global "SaveData": the text parsed as JSON, by V8's
// JSON parser, so that nothing in it ever runs. A text that is not JSON is named in
// an error with the parser's reason, and SaveData stays undefined, as without a save;
// so it does for an empty text. The parse is watched as a script run is: one that
// fills the script heap to its bound or takes longer than the host's time limit is
// named with the reason in the host's log, and SaveData stays undefined.
void ShowSaveDocument(VeltaneJsInterface& host, const std::string& text, const std::string& path);

} // namespace ns_zarn
