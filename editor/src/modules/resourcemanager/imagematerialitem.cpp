// The texts of a texture library row.
#include "imagematerialitem.h"

namespace ns_zarn {

QString ImageMaterialItem::text(int column) const
{
    return column >= 0 && column < m_TextList.size() ? m_TextList.at(column) : QString();
}

void ImageMaterialItem::setText(const QString& text, int column)
{
    if (column == m_TextList.size())
        m_TextList.append(text);
    else if (column >= 0 && column < m_TextList.size())
        m_TextList[column] = text;
}

} // namespace ns_zarn
