// The side panel: previews of characters, clips, pictures and body parts, the info
// table, the sounds, and the panel emptied when the window hides.
#include "HarbourDatabaseFixture.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "worldeditor/previewentitywidget.h"

#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QStackedWidget>
#include <QTableWidget>

namespace ns_zarn {
namespace {

// Each test gets a shown window built after the fixture's setup and destroyed before its teardown,
// so the window never outlives the data it previews.
class DatabasePreviews : public test::HarbourDatabaseFixture {
protected:
    void SetUp() override
    {
        HarbourDatabaseFixture::SetUp();
        m_Window = std::make_unique<DataBaseEditor>(nullptr);
        m_Window->show();
        // Events are processed once so the work queued by show() has run before a test reads any
        // child widget.
        processEvents();
    }
    void TearDown() override
    {
        // The window is released first, while the fixture's projects and resources still exist.
        m_Window.reset();
        HarbourDatabaseFixture::TearDown();
    }

    // These lookups go by object name; a renamed child makes findChild return null and the
    // dereference fails. Page 0 of the stack is the 3D preview, page 1 the picture label.
    QTableWidget& table() { return *m_Window->findChild<QTableWidget*>("pInfoTableWidget"); }
    int shownPage() { return m_Window->findChild<QStackedWidget*>("stackedWidget")->currentIndex(); }
    QLabel& picture() { return *m_Window->findChild<QLabel*>("pPixmapLabel"); }
    PreviewEntityWidget& preview() { return *m_Window->findChild<PreviewEntityWidget*>("pPreviewWidget"); }
    // Unlike the others this may be null, since the player only exists once a sound has been
    // played.
    QMediaPlayer* player() { return m_Window->findChild<QMediaPlayer*>(); }
    // "label=value" for each row of the info table.
    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < table().rowCount(); ++row) {
            const QTableWidgetItem* label = table().item(row, 0);
            const QTableWidgetItem* value = table().item(row, 1);
            // A missing cell counts as empty text, so a row whose items were taken away reads "=".
            texts.append((label ? label->text() : QString()) + "=" + (value ? value->text() : QString()));
        }
        return texts;
    }

    std::unique_ptr<DataBaseEditor> m_Window;
};

TEST_F(DatabasePreviews, ACharacterShowsInThePreviewWithItsNameAndPath)
{
    EXPECT_TRUE(m_Window->__previewCharacterResource(KEEPER_CHARACTER, "model.fbx"));
    EXPECT_EQ(shownPage(), 0);
    // 0xFFFFFFFF is the preview's "nothing shown" value, as the hide test below shows.
    EXPECT_NE(preview().shownObject(), 0xFFFFFFFFu);
    EXPECT_EQ(rows(), (QStringList{"name=model.fbx", "path=fbx/model.fbx"}));
    EXPECT_TRUE(m_Window->__previewCharacterResource(KEEPER_CHARACTER, "Keeper"));
    // A name without a folder gives a path of just "/" and the name.
    EXPECT_EQ(rows().last(), "path=/Keeper");

    EXPECT_TRUE(m_Window->__previewAnimationClip(KEEPER_CHARACTER, "Wave"));
    EXPECT_EQ(rows(), (QStringList{"name=Wave"}));
    EXPECT_TRUE(preview().isTurning());

    // Failed lookups return false and still empty the table, for characters and 2D effects alike.
    EXPECT_FALSE(m_Window->__previewCharacterResource(999999, "nobody"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(m_Window->__preview2DEffect(999999, 11, "nothing"));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(DatabasePreviews, AGameUIPictureLoadsFromItsFolderBelowTheProgramFolder)
{
    EXPECT_TRUE(m_Window->__previewGameUIResource(LOGO_PICTURE, "4097.png"));
    EXPECT_EQ(shownPage(), 1);
    ASSERT_FALSE(picture().pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(picture().pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
    EXPECT_TRUE(picture().hasScaledContents());
    EXPECT_EQ(rows(), (QStringList{"name=4097.png", "path=ui/png/4097.png"}));

    // Refused: a file that is not there, parent-folder escapes with either slash, a subfolder, and
    // a bare "..". Each fails, empties the table and stays on the picture page.
    for (const char* refused : {"missing.png", "../4097.png", "png/4097.png", "..\\4097.png", ".."}) {
        EXPECT_FALSE(m_Window->__previewGameUIResource(0, refused)) << refused;
        EXPECT_TRUE(rows().isEmpty()) << refused;
        EXPECT_EQ(shownPage(), 1);
    }
    EXPECT_EQ(picture().pixmap(Qt::ReturnByValue).size(), QSize(64, 64)) << "the label keeps what it showed";
}

TEST_F(DatabasePreviews, ABodyPartShowsThePhotoOfItsPhotoGroup)
{
    EXPECT_TRUE(m_Window->__previewBodyPartResource(KEEPER_CHARACTER, "Body", "Armour"));
    EXPECT_EQ(shownPage(), 1);
    ASSERT_FALSE(picture().pixmap(Qt::ReturnByValue).isNull());
    // A pixel is read to prove the label holds the photo group's picture and not some other image.
    EXPECT_EQ(picture().pixmap(Qt::ReturnByValue).toImage().pixelColor(2, 2), QColor(120, 125, 135));
    EXPECT_EQ(rows(), (QStringList{"name=Armour"}));

    const struct {
        unsigned int character;
        const char* component;
        const char* part;
    } missing[] = {{KEEPER_CHARACTER, "Body", "Cape"},
                   {KEEPER_CHARACTER, "Head", "Coat"},
                   {999999, "Body", "Coat"},
                   {LOGO_PICTURE, "Body", "Coat"}};
    for (const auto& m : missing)
        EXPECT_FALSE(m_Window->__previewBodyPartResource(m.character, m.component, m.part)) << m.component << m.part;

    // A part whose photo file is gone.
    QFile::remove(QString::fromStdString(ResourceManager::GetSingleton().GetResource(4301)->GetFileAbsolutePath()));
    // The resource record for the coat photo stays, so only the missing file makes the preview
    // fail.
    EXPECT_FALSE(m_Window->__previewBodyPartResource(KEEPER_CHARACTER, "Body", "Coat"));
}

TEST_F(DatabasePreviews, SoundsPlayOneAtATimeAndStopWhenTheWindowHides)
{
    // Stopping before any player exists, and playing a handle with no resource, both leave no
    // player behind.
    m_Window->__stopMedia();
    m_Window->__playMedia(999999);
    EXPECT_EQ(player(), nullptr) << "no player for a handle without a resource";
    m_Window->__playMedia(BELL_SOUND);
    ASSERT_NE(player(), nullptr);
    const QString bell =
        QString::fromStdString(ResourceManager::GetSingleton().GetResource(BELL_SOUND)->GetFileAbsolutePath());
    EXPECT_EQ(player()->media().request().url(), QUrl::fromLocalFile(bell));
    QMediaPlayer* first = player();
    // A second sound reuses the same player and only swaps its media, so one sound plays at a
    // time.
    m_Window->__playMedia(WAVES_SOUND);
    EXPECT_EQ(player(), first) << "the player is made once";
    EXPECT_TRUE(player()->media().request().url().toLocalFile().endsWith("4201.wav"));

    // Something is put in the preview so hiding has a shown object and filled rows to clear.
    m_Window->__previewCharacterResource(KEEPER_CHARACTER, "Keeper");
    m_Window->hide();
    EXPECT_EQ(player()->state(), QMediaPlayer::StoppedState);
    EXPECT_EQ(preview().shownObject(), 0xFFFFFFFFu);
    // Hiding clears the cells but keeps the row count, so rows() would give "=" twice.
    ASSERT_EQ(table().rowCount(), 2) << "the rows stay, emptied";
    EXPECT_EQ(table().item(0, 0), nullptr);
    EXPECT_EQ(table().item(1, 1), nullptr);
}

} // namespace
} // namespace ns_zarn
