// Programs for a test that record how the editor started them.
#pragma once

#include <QString>
#include <QStringList>

namespace ns_zarn::test {

// Writes an executable script named name into the folder. Each run records its
// working folder (physical) and its arguments into "<name>.record" beside it, after
// running the extra shell commands and before the later ones (both see the arguments
// as "$@" and the script's folder as "$here"). The record appears whole (written aside
// and renamed).
void InstallRecordingProgram(const QString& folder, const QString& name, const QString& extraCommands = QString(),
                             const QString& laterCommands = QString());

// Waits for the record of a detached run, bounded against a program that never runs
// (not a measurement): woken by the folder's changes, not by polling.
bool WaitForRecord(const QString& folder, const QString& name);

// The record: the working folder first, then the arguments; empty when none.
QStringList ReadRecord(const QString& folder, const QString& name);

// Waits, bounded, for the program the editor started as a child of the application
// under the object name to end; the editor has handled its end by then (its handler
// comes before this one). False when there is no such program or it did not end.
bool WaitForTheProgramsEnd(const QString& objectName);

} // namespace ns_zarn::test
