// A value typed into a field without Return: taken when the field is left, and by the save from the field in edit.
#include "utilsmodule/fieldinedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace ns_zarn::test {
namespace {

// Counts the focus events a widget gets.
class FocusCount : public QObject {
public:
    // Installed for the object's whole life; Qt drops the filter of a deleted object, so a
    // FocusCount made inside a loop pass counts that pass alone.
    explicit FocusCount(QWidget& widget) { widget.installEventFilter(this); }
    int outs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only focus-outs are counted; the event still goes on to the base filter, which does not
        // stop it, so the widget handles it as usual.
        if (event->type() == QEvent::FocusOut)
            ++outs;
        return QObject::eventFilter(watched, event);
    }
};

// A window with a field and a button to leave it for, shown and active.
class FieldWindow : public ::testing::Test {
protected:
    // The layout is set on the window, so every widget added to it becomes the window's child and
    // is deleted with it.
    void SetUp() override { m_Layout = new QVBoxLayout(&m_Window); }

    // Adds the widget (owned by the window), then shows the window active.
    template <typename T>
    T& add(T* widget)
    {
        // The layout reparents the widget into the window, so the reference returned stays valid
        // for the whole test.
        m_Layout->addWidget(widget);
        return *widget;
    }
    void show()
    {
        // The button gets a parent only here, so in each test it stands after the fields added
        // before show().
        m_Layout->addWidget(m_Button);
        m_Window.show();
        // A widget takes the keyboard focus only in the active window; an ASSERT here ends only
        // show(), which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        QApplication::setActiveWindow(&m_Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    }
    // Gives the field the focus and types into it over what it shows.
    static void typeInto(QWidget& field, const QString& text)
    {
        field.setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects all that is shown, so the keys typed next replace the text instead of
        // adding to it.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, text);
    }
    // Giving the button the focus takes it from the field, which is what "leaving" the field means
    // here.
    void leave() { m_Button->setFocus(Qt::MouseFocusReason); }

    QWidget m_Window;
    QVBoxLayout* m_Layout = nullptr;
    QPushButton* m_Button = new QPushButton("elsewhere");
};

TEST_F(FieldWindow, TheFieldInEditTakesWhatItShowsOnceAndKeepsTheFocus)
{
    auto& spin = add(new QSpinBox);
    auto& decimal = add(new QDoubleSpinBox);
    auto& line = add(new QLineEdit);
    // Without keyboard tracking the spin boxes emit valueChanged only when a value is taken, not
    // at each key, so the spies see nothing while typing.
    spin.setKeyboardTracking(false);
    decimal.setKeyboardTracking(false);
    QStringList lineTaken;
    takeOnReturnOrLeave(line, [&] { lineTaken << line.text(); });
    // The property frame stands in a graphics view: its fields are proxied.
    auto& view = add(new QGraphicsView);
    auto* scene = new QGraphicsScene(&view);
    view.setScene(scene);
    auto* proxied = new QDoubleSpinBox;
    proxied->setKeyboardTracking(false);
    // The scene wraps the spin box in a proxy, so its focus has to come through the view, by a
    // mouse click in the case below.
    scene->addWidget(proxied);
    ASSERT_NO_FATAL_FAILURE(show());

    QSignalSpy spinValues(&spin, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy decimalValues(&decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    QSignalSpy proxiedValues(proxied, QOverload<double>::of(&QDoubleSpinBox::valueChanged));
    // Takes the earliest signal the spy caught, or an empty list, so each check also uses it up
    // for the next one.
    const auto first = [](QSignalSpy& spy) { return spy.isEmpty() ? QVariantList() : spy.takeFirst(); };
    const auto focusOn = [](QWidget* field) { return [field] { field->setFocus(Qt::MouseFocusReason); }; };
    const struct {
        const char* what;
        QWidget* field;
        std::function<void()> focus;
        std::function<QVariantList()> taken;
        QVariantList expected;
    } cases[] = {
        {"spin box", &spin, focusOn(&spin), [&] { return first(spinValues); }, {8}},
        {"decimal spin box", &decimal, focusOn(&decimal), [&] { return first(decimalValues); }, {8.0}},
        {"line edit",
         &line,
         focusOn(&line),
         [&] { return lineTaken.isEmpty() ? QVariantList() : QVariantList{lineTaken.takeFirst()}; },
         {"8"}},
        {"field in a graphics view",
         proxied,
         [&] {
             // The proxy's centre in scene coordinates, mapped to the viewport, is where the click
             // reaches the proxied spin box.
             const QPointF centre = proxied->graphicsProxyWidget()->sceneBoundingRect().center();
             QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.mapFromScene(centre));
         },
         [&] { return first(proxiedValues); },
         {8.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.focus();
        ASSERT_TRUE(c.field->hasFocus());
        QTest::keyClick(c.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.field, "8");
        EXPECT_TRUE(c.taken().isEmpty()) << "nothing before Return";
        // The first take hands over the typed "8", e.g. {8} for the spin box; the second take and
        // the leave find nothing new, since the value was already taken.
        takeFieldInEdit();
        EXPECT_EQ(c.taken(), c.expected);
        EXPECT_TRUE(c.field->hasFocus()) << "the designer types on";
        takeFieldInEdit();
        leave();
        EXPECT_TRUE(c.taken().isEmpty()) << "taken once";
    }
}

TEST_F(FieldWindow, AnItemEditorIsCommittedAndClosed)
{
    auto& tree = add(new QTreeWidget);
    auto* item = new QTreeWidgetItem(&tree, QStringList{"Harbour"});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ASSERT_NO_FATAL_FAILURE(show());
    // The item's editor takes the focus, so it is the focus widget, distinct from the tree itself.
    tree.editItem(item);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &tree);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Pier");
    takeFieldInEdit();
    EXPECT_EQ(item->text(0), "Pier");
    EXPECT_EQ(QApplication::focusWidget(), &tree) << "the editor is closed";
}

TEST_F(FieldWindow, AWidgetThatTakesNoTypingKeepsItsFocusUntouched)
{
    auto& plain = add(new QWidget);
    plain.setFocusPolicy(Qt::StrongFocus);
    auto& readOnly = add(new QLineEdit("Crate"));
    readOnly.setReadOnly(true);
    ASSERT_NO_FATAL_FAILURE(show());
    // The cast gives both pointers one type for the initializer list.
    for (QWidget* widget : {&plain, static_cast<QWidget*>(&readOnly)}) {
        widget->setFocus();
        // Made after the focus is set, so only focus-outs caused by takeFieldInEdit are counted.
        FocusCount focus(*widget);
        takeFieldInEdit();
        EXPECT_EQ(focus.outs, 0);
        EXPECT_EQ(QApplication::focusWidget(), widget);
    }
}

TEST_F(FieldWindow, ALineEditTakesOnReturnAndWhenLeftTypedAndDropsWhatItCannotTake)
{
    auto& line = add(new QLineEdit("10"));
    // "-" alone is only an intermediate input for this validator, so leaving with it takes nothing
    // and the line edit shows its last text again.
    line.setValidator(new QIntValidator(-50, 50, &line));
    QStringList taken;
    takeOnReturnOrLeave(line, [&] { taken << line.text(); });
    ASSERT_NO_FATAL_FAILURE(show());

    const struct {
        const char* what;
        std::function<void()> act;
        QStringList taken;
        QString shown;
    } cases[] = {
        {"Return with the text unchanged",
         [&] {
             line.setFocus();
             QTest::keyClick(&line, Qt::Key_Return);
         },
         {"10"},
         "10"},
        {"left unchanged",
         [&] {
             line.setFocus();
             leave();
         },
         {},
         "10"},
        {"typed and left",
         [&] {
             typeInto(line, "12");
             leave();
         },
         {"12"},
         "12"},
        {"typed, Return, left",
         [&] {
             typeInto(line, "13");
             QTest::keyClick(&line, Qt::Key_Return);
             leave();
         },
         {"13"},
         "13"},
        {"set by the editor and left",
         [&] {
             line.setFocus();
             line.setText("20");
             leave();
         },
         {},
         "20"},
        {"typed what the validator does not accept, left",
         [&] {
             typeInto(line, "-");
             leave();
         },
         {},
         "20"},
        {"typed over a refused text, left",
         [&] {
             typeInto(line, "-");
             leave();
             typeInto(line, "-4");
             leave();
         },
         {"-4"},
         "-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run in order on the same line edit: what one leaves shown is where the next
        // begins; e.g. the refused "-" falls back to the "20" set by the case before it.
        taken.clear();
        c.act();
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(line.text(), c.shown);
    }
}

} // namespace
} // namespace ns_zarn::test
