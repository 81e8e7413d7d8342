/*
 * Gives the editor's panels a shared look: a white palette, one proxy style that repaints only the
 * panels of tool and push buttons, and a per-tree style sheet. The style is made once, owned by
 * the application object, and set only on buttons that do not already carry it, so flattening a
 * panel and then its parent leaves each button's style unchanged.
 */
#include "panellook.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <QTreeWidget>

namespace ns_zarn::PanelLook {

namespace {

const QColor PANEL_COLOUR(Qt::white);
// The trees' style sheet below writes this same light blue out as #d6e4fd, so changing one colour
// leaves the other as it was.
const QColor PRESSED_COLOUR(0xd6, 0xe4, 0xfd);
const QColor PRESSED_FRAME_COLOUR(0x16, 0x16, 0x16);
const QColor HOVER_FRAME_COLOUR(0x40, 0x40, 0x40);

// Draws the button panels of the widgets it is set on; labels, icons and menu arrows
// are the application style's.
class FlatButtonStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        // Any other complex control, or an option that is not a tool button's, is drawn entirely
        // by the base style.
        if (control != CC_ToolButton || button == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        drawPanel(button->state, button->rect, painter);
        QStyleOptionToolButton label = *button;
        // The label is inset by the frame width so that it never paints over the one-pixel frame
        // drawn by drawPanel.
        const int frame = proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
        label.rect =
            proxy()->subControlRect(control, button, SC_ToolButton, widget).adjusted(frame, frame, -frame, -frame);
        proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
        // A separate menu part gets its arrow in its own rectangle; a menu without one gets a
        // corner arrow instead, e.g. with an indicator size of 8, an 8 by 8 square ending at the
        // button's bottom-right.
        if (button->subControls & SC_ToolButtonMenu) {
            QStyleOption arrow = *button;
            arrow.rect = proxy()->subControlRect(control, button, SC_ToolButtonMenu, widget);
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        } else if (button->features & QStyleOptionToolButton::HasMenu) {
            const int size = proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget);
            QStyleOption arrow = *button;
            arrow.rect = QRect(button->rect.right() - size, button->rect.bottom() - size, size, size);
            proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Only the bevel is replaced; the push button's label and focus are still drawn by the
        // base style.
        if (element == CE_PushButtonBevel)
            drawPanel(option->state, option->rect, painter);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static void drawPanel(State state, const QRect& rect, QPainter* painter)
    {
        const bool pressed = state & State_Sunken;
        const bool checked = state & State_On;
        const bool hovered = (state & State_MouseOver) && (state & State_Enabled);
        // Pressed and checked share one fill, so a checked button looks pressed while it stays
        // checked.
        painter->fillRect(rect, pressed || checked ? PRESSED_COLOUR : PANEL_COLOUR);
        QColor frame;
        // A pressed button gets the dark frame, and a hovered, unchecked one the grey frame.
        // Otherwise the colour stays invalid and no frame is drawn, so a hovered checked button
        // has none.
        if (pressed)
            frame = PRESSED_FRAME_COLOUR;
        else if (hovered && !checked)
            frame = HOVER_FRAME_COLOUR;
        if (!frame.isValid())
            return;
        painter->save();
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        // Shrinking by one keeps a one-pixel pen inside the rectangle, since drawRect covers one
        // pixel past its width and height.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

// One style for every flat button, gone with the application.
QStyle* flatButtonStyle()
{
    // The QPointer turns null if the application object deletes the style, so a later call makes a
    // new one.
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new FlatButtonStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

template <typename Button>
void flatten(QWidget* panel)
{
    QStyle* style = flatButtonStyle();
    for (Button* button : panel->findChildren<Button*>())
        if (button->style() != style) // a panel inside this one may have flattened its own
            button->setStyle(style);
}

} // namespace

void paintWhite(QWidget* panel)
{
    QPalette palette = panel->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, PANEL_COLOUR);
    panel->setPalette(palette);
    // Without auto-fill, the Window colour set above would not be painted behind the panel.
    panel->setAutoFillBackground(true);
}

void flattenToolButtons(QWidget* panel)
{
    flatten<QToolButton>(panel);
}

void flattenPushButtons(QWidget* panel)
{
    flatten<QPushButton>(panel);
}

void styleTrees(QWidget* root)
{
    const QString look = QStringLiteral(
        "QTreeWidget::item { background: white; }"
        "QTreeWidget::item:hover { background: #d6e4fd; }"
        "QTreeWidget::item:selected { background: #d6e4fd; color: black; }"
        "QHeaderView::section { background: white; color: black; padding-left: 2px; border: 1px solid #959595; }"
        "QHeaderView::section:pressed { background: #d6e4fd; }");
    for (QTreeWidget* tree : root->findChildren<QTreeWidget*>())
        tree->setStyleSheet(look);
}

} // namespace ns_zarn::PanelLook
