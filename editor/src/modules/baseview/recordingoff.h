// Keeps the object engine from recording changes for undo while a scope runs.
#pragma once

#include "VeltaneObjectEngine.h"

namespace ns_zarn {

// Switches data recording off for the scope and back on at its end; the changes made
// in between join no undo package.
class RecordingOff {
public:
    explicit RecordingOff(VeltaneObjectEngine* engine) : m_Engine(engine) { m_Engine->DisableDataRecording(); }
    ~RecordingOff() { m_Engine->EnableDataRecording(); }
    RecordingOff(const RecordingOff&) = delete;
    RecordingOff& operator=(const RecordingOff&) = delete;

private:
    VeltaneObjectEngine* m_Engine;
};

} // namespace ns_zarn
