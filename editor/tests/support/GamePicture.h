// What the program tests look for in the game player's window: the general game's
// start page and notice page, and the player's character.
#pragma once

#include <QColor>

namespace ns_zarn::test {

// The start page's Play button.
inline const QRgb PLAY_BUTTON = qRgb(0x3d, 0x99, 0x70);
// The panel of the page that says why there is nothing to play.
inline const QRgb NOTICE_PANEL = qRgb(0x8c, 0x3b, 0x2f);

// The player's coat (material 1030 of the editor's resources) as lit in the game: a
// clear blue.
inline bool IsPlayerCoat(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 20;
}

} // namespace ns_zarn::test
