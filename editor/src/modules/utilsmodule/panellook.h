// The look the editor's panels share: white panels and flat buttons that show their
// state in colour.
//
// It is drawn by palettes and a style rather than by style sheets on the panels: Qt
// polishes a widget again, with its whole subtree, each time it moves under a style
// sheet, and the main window moves every panel (already polished by the layouts that
// measured it) into its stack, tab, scroll area and dock as it is assembled. Style
// sheets stay where the widget they style is built in place.
#pragma once

class QWidget;

namespace ns_zarn::PanelLook {

// The panel and everything in it is drawn on white.
void paintWhite(QWidget* panel);
// Every tool button in the panel is flat: white, framed when the pointer is on it,
// light blue while pressed or checked.
void flattenToolButtons(QWidget* panel);
// The same for the panel's push buttons.
void flattenPushButtons(QWidget* panel);
// Every tree below root shows hovered and selected rows in light blue under white,
// framed headers. A tree is not moved once built, so it keeps a style sheet of its own.
void styleTrees(QWidget* root);

} // namespace ns_zarn::PanelLook
