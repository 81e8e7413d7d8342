// The numbers of a 2D effect as its definition object stores them, and the graphics object made from them.
#pragma once

#include <QStringList>

#include <array>
#include <cstdint>

namespace ns_zarn {

class GraphicsRoot;
class IObject;

// The six number texts of properties 5210 to 5215 in property order: texture offset
// (u, v), texture extent (u, v), the shape's two sizes. A property the object lacks
// reads as an empty text.
QStringList effectNumberTexts(const IObject& definition);

// Adds the 2D effect of a kind (11 cylinder, 12 board, 13 billboard) from an effect
// resource; all bits set for any other kind or when the library refuses it.
uint32_t addEffectObject(GraphicsRoot& root, uint32_t kind, uint32_t resourceId, const std::array<float, 6>& numbers,
                         uint32_t mask, uint32_t renderWindow);

// Adds the 2D effect a definition describes (kind and resource as above, the six
// texts of effectNumberTexts; offset and extent in pixels of the effect's texture).
// A number the definition lacks leaves the shape's own size, or the whole texture for
// the offset and extent.
uint32_t addDefinedEffectObject(GraphicsRoot& root, uint32_t kind, uint32_t resourceId, const QStringList& texts,
                                uint32_t mask, uint32_t renderWindow);

} // namespace ns_zarn
