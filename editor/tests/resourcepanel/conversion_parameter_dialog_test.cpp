// The model conversion parameter dialog: its disabled controls, the sections ADD stores and what OK emits.
#include "resourcepanel/inputparamdatadialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// The signal passes its QVariant by non-const reference, which QSignalSpy cannot take.
struct ParamDialog {
    ParamDialog()
    {
        // The lambda captures this, so sent is filled by the object that made the connection.
        QObject::connect(&dialog, &InputParamDataDialog::sendDecodeFileConvertParamData,
                         [this](QVariant& dataVar) { sent.append(dataVar); });
    }

    InputParamDataDialog dialog;
    QList<QVariant> sent;

    template <typename T>
    T* control(const char* name)
    {
        // Returns null if the dialog has no child of that type and name.
        return dialog.findChild<T*>(name);
    }
    // Fills in one section's inputs and presses ADD to store it.
    void addSection(const QString& name, const QString& start, const QString& end, int typeIndex)
    {
        control<QLineEdit>("nameLineEdit")->setText(name);
        control<QLineEdit>("startKeyLineEdit")->setText(start);
        control<QLineEdit>("endKeyLineEdit")->setText(end);
        control<QComboBox>("AniTypeCombo")->setCurrentIndex(typeIndex);
        control<QPushButton>("addAnimSectionBtn")->click();
    }
    paramnode_s lastSent() const
    {
        // value<paramnode_s> relies on the type being registered with Qt's meta-type system, which
        // the first test checks.
        EXPECT_TRUE(sent.last().canConvert<paramnode_s>());
        return sent.last().value<paramnode_s>();
    }
};

TEST(ConversionParameterDialog, StartsWithTheParametersLockedAndNothingToConfirm)
{
    ParamDialog p;
    // OK stays disabled until a section has been added; Cancel is enabled from the start.
    EXPECT_FALSE(p.control<QPushButton>("OKBtn")->isEnabled());
    EXPECT_TRUE(p.control<QPushButton>("CancelBtn")->isEnabled());
    for (const char* name : {"AnimtoBindCombo", "BuildEdgeCombo", "BuildSkelCombo", "BuildSubmeshCombo",
                             "SharedGeoCombo", "UnclassifiedCombo", "bindFrameLineEdit"})
        EXPECT_FALSE(p.control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(p.dialog.getBindFrame(), 0);
    EXPECT_FALSE(p.dialog.getSharedGeo() || p.dialog.getBuildEdge() || p.dialog.getAnimtoBind() ||
                 p.dialog.getBuildSubmesh() || p.dialog.getBuildSkel() || p.dialog.getUnclassified());
    EXPECT_NE(QMetaType::type("paramnode_s"), QMetaType::UnknownType);
}

TEST(ConversionParameterDialog, AddStoresSectionsAsTypedAndOkEmitsThemInOrder)
{
    ParamDialog p;
    // ADD with the inputs untouched stores a section of the default inputs, and from then on OK is
    // enabled.
    p.control<QPushButton>("addAnimSectionBtn")->click(); // untouched inputs
    EXPECT_TRUE(p.control<QPushButton>("OKBtn")->isEnabled());
    p.addSection("walk", "3", "40", 1);
    p.addSection("wave", "x", "-7", 2);
    p.addSection("", "9", "2", 0);
    EXPECT_EQ(p.control<QLineEdit>("nameLineEdit")->text(), "name") << "ADD resets the inputs";
    EXPECT_EQ(p.control<QComboBox>("AniTypeCombo")->currentIndex(), 0);

    // Shown first, so that not being visible after OK shows that OK closes the dialog.
    p.dialog.show();
    p.control<QPushButton>("OKBtn")->click();
    ASSERT_EQ(p.sent.count(), 1);
    EXPECT_FALSE(p.dialog.isVisible());
    const paramnode_s sent = p.lastSent();
    EXPECT_EQ(sent.bindFrame, 0);
    EXPECT_FALSE(sent.sharedGeo || sent.buildEdge || sent.animToBind || sent.buildSubmesh || sent.buildSkel ||
                 sent.unclassified);
    struct Expected {
        std::string name;
        int start, end, type;
    };
    // Sections come in ADD order. Start and end are stored as numbers, and text that is not a
    // number, "x", becomes 0. The combo index is stored as another type number: index 1 gives 0, 2
    // gives 1 and 0 gives 2.
    const Expected expected[] = {{"name", 0, 0, 2}, {"walk", 3, 40, 0}, {"wave", 0, -7, 1}, {"", 9, 2, 2}};
    ASSERT_EQ(sent.sections.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sent.sections[i].name, expected[i].name) << i;
        EXPECT_EQ(sent.sections[i].start, expected[i].start) << i;
        EXPECT_EQ(sent.sections[i].end, expected[i].end) << i;
        EXPECT_EQ(sent.sections[i].type, expected[i].type) << i;
    }
}

TEST(ConversionParameterDialog, CancelEmitsNothingAndSectionsAccumulateOverConfirmations)
{
    ParamDialog p;
    p.addSection("first", "1", "2", 1);
    // Cancel emits nothing and keeps the stored section.
    p.control<QPushButton>("CancelBtn")->click();
    EXPECT_EQ(p.sent.count(), 0);
    p.control<QPushButton>("OKBtn")->click();
    p.addSection("second", "3", "4", 2);
    // Neither OK nor Cancel clears the sections, so the second OK sends both sections in the order
    // added.
    p.control<QPushButton>("OKBtn")->click();
    ASSERT_EQ(p.sent.count(), 2);
    ASSERT_EQ(p.lastSent().sections.size(), 2u);
    EXPECT_EQ(p.lastSent().sections[0].name, "first");
    EXPECT_EQ(p.lastSent().sections[1].name, "second");
}

} // namespace
} // namespace ns_zarn::test
