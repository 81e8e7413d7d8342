// A spin box filled out of sight: the value at once and nothing sent, its text when it shows; every other set as Qt's.
#include "EditorTestEnvironment.h"
#include "utilsmodule/deferredtextspinbox.h"
#include "utilsmodule/spinboxvalue.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace ns_zarn {
namespace {

// A window of two stacked pages with one box on each; the first page is in sight.
class PagedForm : public ::testing::Test {
protected:
    // The C locale fixes the text to "1.00" with a dot on any system. Starting at 1.0 means a
    // quiet fill to 2.5 leaves a text that visibly differs from the value.
    PagedForm()
    {
        auto* layout = new QVBoxLayout(&m_Window);
        layout->addWidget(&m_Pages);
        for (DeferredTextSpinBox* box : {&m_InSight, &m_OutOfSight}) {
            auto* page = new QWidget(&m_Pages);
            (new QVBoxLayout(page))->addWidget(box);
            box->setLocale(QLocale::c());
            box->setRange(-100.0, 100.0);
            box->setValue(1.0);
            m_Pages.addWidget(page);
        }
    }
    // Makes the second page current, which brings m_OutOfSight into sight.
    void showOtherPage() { m_Pages.setCurrentIndex(1); }

    // Members go in reverse: each box leaves its page before the pages go.
    QWidget m_Window;
    QStackedWidget m_Pages;
    DeferredTextSpinBox m_InSight, m_OutOfSight;
};

TEST_F(PagedForm, AQuietFillLeavesOnlyTheTextOfABoxOutOfSightInAShownWindowForLater)
{
    // The text waits only when the window is shown and the box's page is not the current one. A
    // box in a hidden window gets its text at once.
    const struct {
        const char* where;
        bool shown;
        bool onOtherPage;
        const char* prefix;
        bool textWaits;
    } cases[] = {
        {"in sight", true, false, "", false},
        {"out of sight", true, true, "", true},
        {"out of sight with a prefix", true, true, "~", true},
        {"window not shown", false, false, "", false},
        {"window not shown, other page", false, true, "", false},
    };
    // Visibility, page, prefix and the value 1.0 are set before the spies, so the signals these
    // setup steps send are not counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        m_Window.setVisible(c.shown);
        m_Pages.setCurrentIndex(0);
        DeferredTextSpinBox& box = c.onOtherPage ? m_OutOfSight : m_InSight;
        const QString prefix = QString::fromLatin1(c.prefix);
        box.setPrefix(prefix);
        box.setValue(1.0);
        QSignalSpy sent(&box, qOverload<double>(&QDoubleSpinBox::valueChanged));
        QSignalSpy textSent(&box, &QDoubleSpinBox::textChanged);
        // The quiet fill sets the value to 2.5 at once, and valueText and shownText already give
        // 2.50. text() keeps 1.00 only while the text waits, and neither valueChanged nor
        // textChanged is sent.
        showSpinValue(box, 2.5, SpinChange::Quiet);
        EXPECT_EQ(box.value(), 2.5);
        EXPECT_EQ(box.text(), prefix + (c.textWaits ? QStringLiteral("1.00") : QStringLiteral("2.50")));
        EXPECT_EQ(box.valueText(), prefix + QStringLiteral("2.50"));
        EXPECT_EQ(shownText(box), prefix + QStringLiteral("2.50"));
        EXPECT_EQ(sent.count() + textSent.count(), 0);

        // After the fill, every box ends in sight, with its text brought up to 2.50.
        showOtherPage();
        m_Window.show();
        EXPECT_EQ(box.text(), prefix + QStringLiteral("2.50")) << "in sight at last";
    }
}

TEST_F(PagedForm, ASetThatSendsWhileTheTextWaitsSendsAndShowsTheValuesText)
{
    m_Window.show();
    showSpinValue(m_OutOfSight, 2.5, SpinChange::Quiet);
    ASSERT_EQ(m_OutOfSight.text(), QStringLiteral("1.00"));
    // This spy watches the QString overload of valueChanged, so its argument can be compared with
    // the text.
    QSignalSpy sent(&m_OutOfSight, qOverload<const QString&>(&QDoubleSpinBox::valueChanged));
    QSignalSpy textSent(&m_OutOfSight, &QDoubleSpinBox::textChanged);
    showSpinValue(m_OutOfSight, 3.0, SpinChange::Signalled);
    EXPECT_EQ(m_OutOfSight.text(), QStringLiteral("3.00"));
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("3.00"));
    ASSERT_EQ(textSent.count(), 1);
    EXPECT_EQ(textSent.at(0).at(0).toString(), QStringLiteral("3.00"));

    // Set to the value its waiting text shows: text and value agree again.
    showSpinValue(m_OutOfSight, 2.0, SpinChange::Quiet);
    // The value goes from 2.0 back to 3.0, the value the waiting text already shows, and text()
    // must still read 3.00.
    m_OutOfSight.setValue(3.0);
    EXPECT_EQ(m_OutOfSight.text(), QStringLiteral("3.00"));
}

// shownText gives what the box shows once its text is current: the value's text with the prefix or
// suffix, for a plain Qt box and a deferred one alike.
TEST(ShownText, IsTheTextOfABoxWhoseTextIsCurrent)
{
    QDoubleSpinBox plain;
    plain.setLocale(QLocale::c());
    plain.setSuffix(QStringLiteral(" m"));
    plain.setValue(4.0);
    EXPECT_EQ(shownText(plain), QStringLiteral("4.00 m"));
    DeferredTextSpinBox deferred;
    deferred.setLocale(QLocale::c());
    deferred.setPrefix(QStringLiteral("~"));
    deferred.setValue(4.0);
    EXPECT_EQ(shownText(deferred), QStringLiteral("~4.00"));
}

} // namespace
} // namespace ns_zarn
