// The texture library's records in the object engine: the library root, one root per
// texture type, and one image record per imported texture.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace ns_zarn::materiallibrary {

// Texture types 0..9 have a root each.
constexpr unsigned int TYPE_COUNT = 10;

struct ImageRecord {
    unsigned int objectId;
    QString imagePath;
    QString name;
    unsigned int resourceId;
};

// Makes the library root, links the project root to it and makes the ten type roots;
// the type value to type-root id. Empty when there is no project root.
QHash<unsigned int, unsigned int> createLibrary();
// The type roots of the open project's library, keyed by type; empty without one.
QHash<unsigned int, unsigned int> readTypeRoots();
// The images filed under a type root, in search order. Records whose texture resource
// is gone are destroyed outside undo recording, with a save each, and left out.
QList<ImageRecord> readImages(unsigned int typeRootId);
// Files an image record under a type root; its id.
unsigned int addImage(unsigned int typeRootId, unsigned int type, const ImageRecord& image);
void removeImage(unsigned int objectId);

} // namespace ns_zarn::materiallibrary
