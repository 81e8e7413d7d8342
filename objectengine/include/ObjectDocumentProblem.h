// A document the object engine could not load or write, and why.
#pragma once

#include <string>

namespace ns_zarn {

// A document the object engine could not load or write, and why, in words for the
// designer.
struct ObjectDocumentProblem {
    // Path mode: the document's file as the engine reached it; resource mode:
    // "resource <id>".
    std::string document;
    std::string reason;
    // Of a document not written: whether edits of the session are not on disk
    // because of it. False only for a document that could not be loaded and whose
    // objects nobody changed: leaving it as it is loses nothing.
    bool changesLost = true;
    // Of a document not written: its text would have passed the size its kind may
    // have (a save's VeltaneObjectEngine::MAX_SAVE_BYTES), so nothing of it was written.
    bool tooLarge = false;
};

} // namespace ns_zarn
