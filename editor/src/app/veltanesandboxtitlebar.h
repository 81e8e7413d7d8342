// The main window's own title bar: logo, project title, and the minimise, maximise or restore, and close buttons.
#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;

namespace ns_zarn {

// The main window has no system frame; this bar stands in for its caption. Dragging
// it moves the window unless the window is maximised; a double click alternates
// maximise and restore, like the middle button. It starts in the maximised state,
// matching the window's first showing.
class VeltaneSandBoxTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit VeltaneSandBoxTitleBar(QWidget* parent);

    QSize sizeHint() const override;

Q_SIGNALS:
    void signalMinPixClicked();
    void signalMaxPixClicked();
    void signalClosePixClicked();
    void signalRestorePixClicked();

public Q_SLOTS:
    void showSmall();
    void changeMaxRestore();
    void showclose();
    void setTitleProjectName(QString sName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Children of the bar.
    QToolButton* m_MinButton = nullptr;
    QToolButton* m_MaxRestoreButton = nullptr;
    QToolButton* m_CloseButton = nullptr;
    QLabel* m_LogoLabel = nullptr;
    QLabel* m_TitleLabel = nullptr;
    // Where the last press hit the bar, in its own coordinates.
    QPoint m_PressOffset;
    bool m_Maximised = true;
};

} // namespace ns_zarn
