// Showing a value in a spin box only when it changes: the box must end exactly as
// setValue leaves it (value, text, signals), whatever the value, its rounding or range.
#include "EditorTestEnvironment.h"
#include "utilsmodule/spinboxvalue.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSignalSpy>

namespace ns_zarn {
namespace {

struct SpinCase {
    double shown;
    double value;
    int decimals;
};

class SpinBoxValue : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinBoxValue, EndsAsSetValueLeavesTheBox)
{
    const SpinCase& c = GetParam();
    QDoubleSpinBox reference, shown;
    for (QDoubleSpinBox* box : {&reference, &shown}) {
        box->setLocale(QLocale::c());
        box->setDecimals(c.decimals);
        box->setRange(-10.0, 10.0);
        box->setValue(c.shown);
    }
    QSignalSpy referenceSent(&reference, qOverload<const QString&>(&QDoubleSpinBox::valueChanged));
    QSignalSpy shownSent(&shown, qOverload<const QString&>(&QDoubleSpinBox::valueChanged));
    reference.setValue(c.value);
    showSpinValue(shown, c.value);
    EXPECT_EQ(shown.value(), reference.value());
    EXPECT_EQ(shown.text(), reference.text());
    EXPECT_EQ(shownSent.count(), referenceSent.count());
}

// Unchanged values (also as a float gives them), the nearest other steps, values just
// past a quarter and half step, a tie, and values beyond the range.
INSTANTIATE_TEST_SUITE_P(Cases, SpinBoxValue,
                         ::testing::Values(SpinCase{0.3, 0.3, 2}, SpinCase{0.3, double(0.3f), 2},
                                           SpinCase{0.3, 0.31, 2}, SpinCase{0.3, 0.29, 2}, SpinCase{0.3, 0.3026, 2},
                                           SpinCase{0.3, 0.306, 2}, SpinCase{0.3, 0.305, 2}, SpinCase{0.3, 0.2949, 2},
                                           SpinCase{10.0, 10.001, 2}, SpinCase{10.0, 12.0, 2},
                                           SpinCase{-10.0, -10.2, 2}, SpinCase{0.0, -0.001, 2}, SpinCase{1.0, 1.4, 0},
                                           SpinCase{1.0, 1.6, 0}, SpinCase{0.125, 0.1251, 3},
                                           SpinCase{0.125, 0.1254, 3}));

} // namespace
} // namespace ns_zarn
