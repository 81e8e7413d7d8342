// A decimal spin box of a paged form that lays out the text of a value it is filled with out of sight when it shows.
#pragma once

#include <QDoubleSpinBox>
#include <QString>

class QShowEvent;

namespace ns_zarn {

// A QDoubleSpinBox for forms of many pages (tabs, stacked pages) refilled as a whole,
// as the particle dialog is for every system it loads. Each new text of a spin box is
// laid out and announced at once, which costs most of a refill, yet only the boxes of
// the page in sight show theirs. Filled quietly while out of sight in a shown window,
// the box takes the value at once and keeps its old text until it shows (its show
// event sets the text anew); meanwhile text() answers the old text, so code that may
// read a box out of sight reads valueText() (or shownText()). Any other set behaves
// as QDoubleSpinBox's. GUI thread only.
class DeferredTextSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit DeferredTextSpinBox(QWidget* parent = nullptr);

    // Out of sight in a shown window: on a page or tab that is not the current one.
    // A box whose window is not shown keeps its text current, as a form is often
    // filled and read before it shows.
    bool outOfSight() const;
    // Sets the value sending nothing; out of sight, the text follows when the box
    // shows, else at once.
    void setValueUnseen(double value);
    // The text the box shows for its value, now or once it shows.
    QString valueText() const;

protected:
    QString textFromValue(double value) const override;
    void showEvent(QShowEvent* event) override;

private:
    // While set, the box's text stays as it is (see textFromValue).
    bool m_KeepText = false;
    // The text still shows an earlier value.
    bool m_TextBehind = false;
};

} // namespace ns_zarn
