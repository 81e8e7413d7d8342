// The character preview of the import dialog: the characters it makes and loads, its current resource, its pictures.
#include "HarbourFixture.h"

#include "Character.h"
#include "GraphicsObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "worldeditor/charactereditor.h"

#include <QDir>

namespace ns_zarn::test {
namespace {

// All bits set in an unsigned int; the preview's getters are compared against it to mean no
// window, character, resource or picture.
constexpr unsigned int NONE = 0xFFFFFFFFu;

// Each test gets a fresh preview widget on top of the harbour fixture's setup.
class CharacterPreview : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        // It is built with no parent, so the unique_ptr is its only owner. It is sized to the
        // fixture's view size so that rendering and the screenshot below have a fixed area.
        m_Preview = std::make_unique<CharacterEditor>(nullptr);
        m_Preview->resize(VIEW_WIDTH, VIEW_HEIGHT);
    }
    void TearDown() override
    {
        // The preview is destroyed before the base teardown, while everything the base fixture set
        // up still exists.
        m_Preview.reset();
        HarbourFixture::TearDown();
    }

    std::unique_ptr<CharacterEditor> m_Preview;
};

TEST_F(CharacterPreview, ANewViewHasNoCharacterAndTakesNoPicture)
{
    EXPECT_TRUE(m_Preview->editorUuid().isNull());
    // A render window exists from construction, even when no character is shown.
    EXPECT_NE(m_Preview->renderWindowId(), NONE);
    EXPECT_EQ(m_Preview->currentCharacterResourceID(), NONE);
    EXPECT_EQ(m_Preview->getCurrentPictureID(), NONE) << "the picture of no resource";
    EXPECT_EQ(m_Preview->getCharacterObject(NONE), nullptr);
}

TEST_F(CharacterPreview, ANamedCharacterIsANewResourceShownInTheView)
{
    // The name overload returns the id that getCharacterObject takes. The new resource's own id is
    // read separately from currentCharacterResourceID, and the test keeps both.
    const unsigned int first = m_Preview->addCharacter(QStringLiteral("Sailor"));
    const unsigned int sailor = m_Preview->currentCharacterResourceID();
    ASSERT_NE(sailor, NONE);
    // The new resource is registered in the resource manager under the given name; front() is the
    // first id found for "Sailor".
    EXPECT_EQ(ResourceManager::GetSingletonPtr()->GetResourceByName("Sailor").front(), sailor);
    Character* character = m_Preview->getCharacterObject(first);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetVisibilityMask(), 0x281u);
    EXPECT_EQ(character->GetResourceId(), sailor);

    // A second character moves the current resource to the new one, but the first character's
    // object stays in the view.
    const unsigned int second = m_Preview->addCharacter(QStringLiteral("Cook"));
    EXPECT_NE(m_Preview->currentCharacterResourceID(), sailor) << "only the last resource is current";
    EXPECT_NE(m_Preview->getCharacterObject(first), nullptr) << "both characters stay in the view";
    EXPECT_NE(m_Preview->getCharacterObject(second), nullptr);

    // Removing a character clears the current resource id.
    m_Preview->removeCharacter(second);
    EXPECT_EQ(m_Preview->getCharacterObject(second), nullptr);
    EXPECT_EQ(m_Preview->currentCharacterResourceID(), NONE);
    // The same happens after re-adding the sailor by resource id and then removing 4343, an id the
    // view does not show.
    m_Preview->addCharacter(sailor);
    m_Preview->removeCharacter(4343);
    EXPECT_EQ(m_Preview->currentCharacterResourceID(), NONE) << "also for an id that is not shown";
    EXPECT_NE(m_Preview->getCharacterObject(first), nullptr);
}

TEST_F(CharacterPreview, AStoredCharacterLoadsShowsAndGivesAPicture)
{
    // Loading by a stored resource id succeeds, and an id with no resource returns false.
    EXPECT_TRUE(m_Preview->loadCharacterResource(KEEPER_CHARACTER));
    EXPECT_FALSE(m_Preview->loadCharacterResource(999999));
    const unsigned int keeper = m_Preview->addCharacter(KEEPER_CHARACTER);
    EXPECT_EQ(m_Preview->currentCharacterResourceID(), KEEPER_CHARACTER);
    ASSERT_NE(m_Preview->getCharacterObject(keeper), nullptr);
    // CRATE is a harbour object id, not a character shown here, so the lookup gives nullptr.
    EXPECT_EQ(m_Preview->getCharacterObject(CRATE), nullptr) << "an id of no character";
    // The keeper is framed in the preview's render window so that it fills enough of the
    // screenshot to be counted.
    graphics().FitToWindow(keeper, m_Preview->renderWindowId());

    m_Preview->show();
    // The widget is shown and updated, and events are processed, so a frame is drawn before the
    // screenshot is taken.
    m_Preview->updateCharacter();
    processEvents();
    const QImage view = screenshot(*m_Preview, QStringLiteral("character-preview"));
    // Pixel (2, 2) is taken as the background colour, on the assumption that the keeper does not
    // reach the corner.
    const QColor background = view.pixelColor(2, 2);
    int characterPixels = 0;
    // Every fourth pixel in both directions is sampled. On a 100 x 100 view that gives 25 x 25 =
    // 625 samples, so more than 40 differing samples means roughly 6 % of the view shows the
    // keeper.
    for (int y = 0; y < view.height(); y += 4)
        for (int x = 0; x < view.width(); x += 4)
            characterPixels += view.pixelColor(x, y) != background;
    EXPECT_GT(characterPixels, 40) << "the keeper shows over the background";
    // The blue channel of the sampled corner must be within 0.02 of 0.3.
    EXPECT_NEAR(background.blueF(), 0.3, 0.02);

    // After a frame has been drawn, the preview holds a picture resource whose file on disk loads
    // as a non-null image.
    const unsigned int photo = m_Preview->getCurrentPictureID();
    ASSERT_NE(photo, NONE);
    QImage picture;
    EXPECT_TRUE(picture.load(
        QString::fromStdString(ResourceManager::GetSingletonPtr()->GetResource(photo)->GetFileAbsolutePath())));
    EXPECT_FALSE(picture.isNull());
}

} // namespace
} // namespace ns_zarn::test
