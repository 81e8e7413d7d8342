// One texture of the texture library as its list shows it: the image path, the texts by column and the ids.
#pragma once

#include "DesignRecordIds.h"

#include <QString>
#include <QStringList>

namespace ns_zarn {

class ImageMaterialItem {
public:
    static constexpr unsigned int NO_ID = design::NONE;

    // The library image path, such as texture/png/123.png.
    const QString& imagePath() const { return m_ImagePath; }
    void setImagePath(const QString& path) { m_ImagePath = path; }
    // Column 0 is the display name; a column outside the list gives an empty text.
    QString text(int column) const;
    // Appends at the list's length, replaces inside it and ignores any other column.
    void setText(const QString& text, int column);
    int textCount() const { return m_TextList.size(); }
    // The image record.
    unsigned int objectId() const { return m_ObjectId; }
    void setObjectId(unsigned int id) { m_ObjectId = id; }
    // The texture resource.
    unsigned int resourceId() const { return m_ResourceId; }
    void setResourceId(unsigned int id) { m_ResourceId = id; }

private:
    QString m_ImagePath;
    QStringList m_TextList;
    unsigned int m_ObjectId = NO_ID;
    unsigned int m_ResourceId = NO_ID;
};

} // namespace ns_zarn
