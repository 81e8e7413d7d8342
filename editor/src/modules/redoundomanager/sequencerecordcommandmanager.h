// Step-by-step sequences recorded in an undo scope of their own.
#pragma once

#include "DesignRecordIds.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace ns_zarn {

class SequenceRecordCommand;

// At most one sequence is open. Opening one registers its record command with the
// undo history and makes the sequence sphere the current edit sphere; each step is
// one record that the caller brackets with BeginRecord and EndRecord on that sphere;
// ending the sequence drops its packages and its command. The sequence sphere is
// registered once and used again by later sequences (the history holds a limited
// number of spheres).
class SequenceRecordCommandManager {
public:
    static constexpr unsigned int NO_SPHERE = design::NONE;

    SequenceRecordCommandManager();
    // Ends an open sequence, so the history keeps no command that is gone.
    ~SequenceRecordCommandManager();
    SequenceRecordCommandManager(const SequenceRecordCommandManager&) = delete;
    SequenceRecordCommandManager& operator=(const SequenceRecordCommandManager&) = delete;

    // Does nothing while a sequence is open (not even the current edit sphere changes).
    void beginDataRecord(const QString& name);
    // Adds one step with the value; ignored (debug line) while no sequence is open.
    void appendDataRecord(const QVariant& value);
    // The open sequence's sphere, all bits set when none is open.
    unsigned int currentRecordSphereID() const { return m_Sphere; }
    void endDataRecord();

private:
    std::unique_ptr<SequenceRecordCommand> m_Command;
    unsigned int m_Sphere = NO_SPHERE;
    unsigned int m_RegisteredSphere = NO_SPHERE;
};

} // namespace ns_zarn
