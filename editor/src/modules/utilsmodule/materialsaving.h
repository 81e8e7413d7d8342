// Writing the materials the designer changes, with those not written kept as unsaved work.
#pragma once

#include <QObject>
#include <QSet>

namespace ns_zarn {

// Every material the editor writes when the designer changes it (the resource panel's
// rows, the scene parameter dialog's shadows and light numbers, an indoor scene's wall
// and floor, a particle system's material) is written here. One whose file could not
// be written keeps its change in the editor and is unsaved work: at the project's save
// (the bus's saveProject) it is written again, and named while it still cannot be
// (projectFileNotSaved), so that Save names it and Quit and Close Project ask before it
// is dropped. Closing the project drops it: the designer has chosen to leave it.
// Telling the designer at once is the caller's, in its own words. GUI thread only.
class MaterialSaving : public QObject {
    Q_OBJECT

public:
    // Writes the material (its resource handle) to its file now. False when it could not
    // be written (it is unsaved work then); true when it was, or when there is no
    // resource manager, as nothing is to be written then.
    [[nodiscard]] static bool write(unsigned int material);

private:
    // One for the bus, made on first use as the bus's child: it hears the bus's project
    // signals for as long as the bus lives.
    explicit MaterialSaving(QObject* bus);
    static MaterialSaving& shared();

    void writeUnsaved();
    void forgetUnsaved();

    // The materials whose last write did not reach their file.
    QSet<unsigned int> m_unsaved;
};

} // namespace ns_zarn
