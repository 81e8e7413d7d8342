// The texture library on the Harbour sample: importing, overwriting, reading back,
// deleting and picking textures of a material type, and how its cells are drawn.
#include "HarbourProject.h"
#include "LargePictures.h"
#include "TextureLibraryAnswers.h"
#include "TestMemoryRoom.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "resourcemanager/imagematerialdisplaydelegate.h"
#include "resourcemanager/imagematerialitem.h"
#include "resourcemanager/imagematerialmodel.h"
#include "resourcemanager/materiallibraryrecords.h"
#include "resourcemanager/materialmanagerdialog.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace ns_zarn::test {
namespace {

using namespace design;

class TextureLibrary : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        // Harbour predates the library: it gets one as a new project would.
        Q_EMIT MessageHandler::getInstance()->createNewProjectComplete();
        // Each test starts with the library showing the Floor section.
        library().changeMaterialType(MaterialManagerDialog::Floor);
    }

    static MaterialManagerDialog& library() { return *MaterialManagerDialog::getInstance(); }
    // The list view and the buttons are found by object name; if a name is not found the
    // dereference fails.
    static QListView& view() { return *library().findChild<QListView*>("pMaterialView"); }
    static ImageMaterialModel& rows() { return *qobject_cast<ImageMaterialModel*>(view().model()); }
    static void press(const char* button) { library().findChild<QPushButton*>(button)->click(); }
    // Reads column 0, the shown name, of every row in order.
    static QStringList names()
    {
        QStringList shown;
        for (int row = 0; row < rows().rowCount(); ++row)
            shown << rows().item(row)->text(0);
        return shown;
    }
    // Selecting by setting the view's current index, as a click on the row would.
    static void select(int row) { view().setCurrentIndex(rows().index(row)); }

    // A small picture of one colour in the source folder.
    QString picture(const QString& name, const QColor& colour = Qt::darkGreen, const char* format = nullptr) const
    {
        // A null format lets QImage pick the file format from the name's suffix.
        const QString path = QString::fromStdString(m_Source / name.toStdString());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        // EXPECT rather than ASSERT: gtest's ASSERT macros return void, so they cannot be used in
        // a function that returns a path.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    void import(const QStringList& files)
    {
        // The file dialog opened by the add button is answered with these files, all imported in
        // one go.
        m_Dialogs.answerFileDialogs(files);
        press("pAddMaterialBtn");
    }
    // A row's image path is relative to the program folder; this joins the two into the stored
    // file's full path.
    QString storedFile(const ImageMaterialItem& row) const { return programFolder() + "/" + row.imagePath(); }

    TestFolder m_Source;
};

TEST_F(TextureLibrary, AnImportIsStoredUnderItsResourceIdAndFiledUnderTheTypeRoot)
{
    struct Case {
        const char* fileName;
        const char* format;
        const char* suffix;
    };
    // Suffixes in capitals name the same lower-case store the graphics library reads.
    const Case cases[] = {{"grass.png", nullptr, "png"}, {"GRASS.PNG", "PNG", "png"}, {"dirt.jpg", nullptr, "jpg"}};
    // One root record per material type; ten are expected in a new library.
    const QHash<unsigned int, unsigned int> roots = materiallibrary::readTypeRoots();
    ASSERT_EQ(roots.size(), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        import({picture(c.fileName, Qt::darkGreen, c.format)});
        ASSERT_EQ(names().last(), c.fileName);
        const ImageMaterialItem& row = *rows().item(rows().rowCount() - 1);
        // The stored name is the resource id plus the lower-case suffix. For example, resource 42
        // imported from "GRASS.PNG" is stored as "42.png" under "texture/png/".
        const QString resourceName = QString("%1.%2").arg(row.resourceId()).arg(c.suffix);
        EXPECT_EQ(row.imagePath(), QString("texture/%1/%2").arg(c.suffix, resourceName));
        EXPECT_EQ(ResourceManager::GetSingleton().GetResource(row.resourceId())->GetName(), resourceName.toStdString());
        EXPECT_FALSE(QImage(storedFile(row)).isNull());
        // The record keeps the file name as imported, the stored path as its icon, and the Floor
        // type root as its parent.
        const IObject& record = object(row.objectId());
        EXPECT_EQ(record.GetClass(), MATERIAL_NODE);
        EXPECT_EQ(record[RESOURCE_NODE_NAME].AsString(), c.fileName);
        EXPECT_EQ(record[RESOURCE_NODE_ICON].AsString(), row.imagePath().toStdString());
        EXPECT_EQ(record[RESOURCE_NODE_PARENT].AsUint32(), roots.value(MaterialManagerDialog::Floor));
        EXPECT_EQ(record[RESOURCE_NODE_KIND].AsUint32(), 0u);
    }
    // The folder of the last import is remembered per type, here under the Floor key.
    EXPECT_EQ(QSettings().value("Project/Path/LastImportFloorMaterialPath").toString(),
              QString::fromStdString(m_Source.Path()));
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());
}

TEST_F(TextureLibrary, ASavedLibraryIsFoundAgainWhenTheProjectOpensAndEachTypeListsItsOwn)
{
    import({picture("grass.png"), picture("stone.png")});
    library().changeMaterialType(MaterialManagerDialog::Wall);
    import({picture("grass.png")});
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty()) << "a name of another type is no conflict";
    // The library must be saved with the project to be found after reopening.
    ASSERT_TRUE(engine().Save());

    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->closeProject();
    // Closing the project resets the library to no type.
    EXPECT_EQ(library().materialType(), MaterialManagerDialog::None);
    Q_EMIT bus->openProjectComplete();
    library().changeMaterialType(MaterialManagerDialog::Floor);
    // After reopening, each type lists only its own records, in import order.
    EXPECT_EQ(names(), (QStringList{"grass.png", "stone.png"}));
    EXPECT_EQ(library().windowTitle(), "Floor Material Texture Edit");
    library().changeMaterialType(MaterialManagerDialog::Wall);
    EXPECT_EQ(names(), QStringList{"grass.png"});
    // With no type, the list is empty and the window has no title.
    library().changeMaterialType(MaterialManagerDialog::None);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_TRUE(library().windowTitle().isEmpty());
}

TEST_F(TextureLibrary, AProjectWithoutALibraryRefusesImportsWithAMessage)
{
    // Clearing the project's library link and reopening leaves the library with no type roots.
    object(PROJECT_ROOT).SetProperty(ROOT_MATERIAL_LIBRARY, 0u);
    Q_EMIT MessageHandler::getInstance()->closeProject();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    library().changeMaterialType(MaterialManagerDialog::Floor);
    ASSERT_TRUE(materiallibrary::readTypeRoots().isEmpty());
    // The caption count taken now shows later that the file dialog was never opened.
    const int asked = m_Dialogs.m_DialogCaptions.size();

    import({picture("grass.png")});
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_DialogCaptions.size(), asked) << "no file is asked for";
}

// The texture folder taken away and a file put in its place: nothing can be copied
// into it, whoever runs the test.
TEST_F(TextureLibrary, ATextureThatCannotBeCopiedIntoTheLibraryIsSaidAndNotListed)
{
    const QString folder = programFolder() + "/texture/png";
    // The png store folder is removed and a file of the same name put in its place, so the copy
    // cannot create or write into it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(WriteWholeFile(folder.toStdString(), "not a folder"));

    import({picture("grass.png")});

    EXPECT_TRUE(names().isEmpty());
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.contains("grass.png")) << said.toStdString();
    // The message names both the picture and the folder, written with the platform's separators.
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder))) << said.toStdString();
}

// A Targa picture as the graphics library reads it: uncompressed, 24 bits, bottom up.
QByteArray TargaPicture(int width, int height)
{
    // An 18-byte Targa header with bytes 0 and 1 left at zero, so there is no image ID and no
    // colour map.
    QByteArray bytes(18, '\0');
    bytes[2] = 2; // uncompressed true colour
    // Width and height are stored low byte first. For example, width 4 gives byte 12 = 4 and byte
    // 13 = 0.
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    bytes[16] = 24;
    // Three bytes for each texel of a 24-bit picture, with no compression.
    for (int texel = 0; texel < width * height; ++texel)
        bytes.append("\x20\x80\x20", 3);
    return bytes;
}

TEST_F(TextureLibrary, FilesThatAreNoPicturesAreRefusedWithAMessageAndNothingIsStored)
{
    QFile whole(picture("whole.png"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray png = whole.readAll();
    auto write = [this](const char* name, const QByteArray& bytes) {
        const QString path = QString::fromStdString(m_Source / name);
        EXPECT_TRUE(WriteWholeFile(path.toStdString(), bytes.toStdString()));
        return path;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case is refused: half of a valid PNG, text, an empty file, and 500 repeated bytes named
    // as a jpg.
    const Case refused[] = {{"half.png", png.left(png.size() / 2)},
                            {"notes.png", "these are notes, not a picture\n"},
                            {"empty.png", QByteArray()},
                            {"noise.jpg", QByteArray(500, '\x5a')}};
    // The store's file list taken now shows at the end that no refused file was copied.
    const QStringList storeBefore = QDir(programFolder() + "/texture/png").entryList(QDir::Files);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const int said = m_Dialogs.m_Messages.size();
        import({write(c.name, c.bytes)});
        EXPECT_TRUE(names().isEmpty());
        // Each refusal adds exactly one message, whose fixed opening names the file.
        ASSERT_EQ(m_Dialogs.m_Messages.size(), said + 1);
        EXPECT_TRUE(m_Dialogs.m_Messages.last().startsWith(
            QString("Warning: The file %1 is not a picture the texture library can take: ").arg(c.name)))
            << m_Dialogs.m_Messages.last().toStdString();
        EXPECT_TRUE(ResourceManager::GetSingleton().GetResourceByName(c.name).empty());
    }
    EXPECT_EQ(QDir(programFolder() + "/texture/png").entryList(QDir::Files), storeBefore);

    // A picture of a kind Qt does not read here is taken: the graphics library decodes it.
    import({write("moss.tga", TargaPicture(4, 4))});
    EXPECT_EQ(names(), QStringList{"moss.tga"});

    // Nor is a stored texture overwritten by a file that is no picture; nothing is asked.
    import({picture("grass.png", Qt::darkGreen)});
    // grass.png is row 1 because moss.tga is row 0.
    const QString stored = storedFile(*rows().item(1));
    // A Yes is queued, yet no question must be asked: the broken file is refused before the
    // same-name check.
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    // A subfolder lets the broken file keep the name grass.png, so it would clash with the stored
    // texture.
    const QString broken = QString::fromStdString(m_Source / "broken") + "/grass.png";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(broken).path()));
    ASSERT_TRUE(WriteWholeFile(broken.toStdString(), png.left(png.size() / 2).toStdString()));
    import({broken});
    EXPECT_TRUE(m_Dialogs.m_Questions.isEmpty());
    EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::darkGreen));
    EXPECT_FALSE(library().hasOverWriteMaterial());
}

// Under a limit the kernel ends the editor at (a control group's memory limit), a
// picture whose decoding would take more memory than the editor may still take is
// refused before it is decoded, the message naming both figures, and nothing is stored.
TEST_F(TextureLibrary, APictureWithoutRoomToDecodeItIsRefusedNamingBothFiguresAndNothingIsStored)
{
    const QString moss = picture("moss.png");
    const QStringList storeBefore = QDir(programFolder() + "/texture/png").entryList(QDir::Files);
    {
        // The limit of 0 MiB more lasts only for this block; the import inside it is refused.
        const TestMemoryRoom room(0);
        import({moss});
    }
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages.first(),
              "Warning: The file moss.png is not a picture the texture library can take: it would take about 1 MiB "
              "of memory to decode, and the program may take only 0 MiB more (the memory limit of its control group)");
    EXPECT_TRUE(names().isEmpty());
    // The refusal leaves the store's files and the resources as they were.
    EXPECT_EQ(QDir(programFolder() + "/texture/png").entryList(QDir::Files), storeBefore);
    EXPECT_TRUE(ResourceManager::GetSingleton().GetResourceByName("moss.png").empty());
}

// The graphics library decodes a large picture for seconds before it is stored: the
// window answers meanwhile (a timer of the GUI thread fires before the import returns).
TEST_F(TextureLibrary, ALargePictureIsDecodedWhileTheWindowAnswers)
{
    const QString path = QString::fromStdString(m_Source / "large.png");
    // A 4096 by 4096 PNG, large enough that decoding it takes a while.
    ASSERT_TRUE(WriteLargeGreyPng(path, 4096, 4096));
    bool imported = false;
    bool answered = false;
    // A zero timer fires only when the GUI event loop runs. It sets answered only if it fires
    // before imported is set, that is, while the import is still running.
    QTimer::singleShot(0, &library(), [&] { answered = !imported; });
    import({path});
    imported = true;
    EXPECT_TRUE(answered);
    EXPECT_EQ(names(), QStringList{"large.png"});
}

TEST_F(TextureLibrary, OverwritingASameNamedTextureCopiesOverTheStoredFileAndAnnouncesItsName)
{
    import({picture("grass.png", Qt::darkGreen)});
    const ImageMaterialItem& row = *rows().item(0);
    const unsigned int resourceId = row.resourceId();
    const QString stored = storedFile(row);
    const QString storedName = QString("%1.png").arg(resourceId);
    // Spies on both refresh signals; neither may fire unless the stored file is overwritten.
    QSignalSpy runtime(MessageHandler::getInstance(), &MessageHandler::refreshRuntimeTexture);
    QSignalSpy buttons(&library(), &MaterialManagerDialog::refreshSameNameTextureUi);

    // Answering No to the same-name question leaves the stored file green and sends no signal.
    m_Dialogs.answerQuestion(QMessageBox::No);
    import({picture("grass.png", Qt::red)});
    EXPECT_EQ(m_Dialogs.m_Questions.size(), 1);
    EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::darkGreen));
    EXPECT_EQ(runtime.count() + buttons.count(), 0);

    // Answering Yes copies the red picture over the stored file. The row keeps its resource id,
    // and the stored name is recorded as overwritten.
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    import({picture("grass.png", Qt::red)});
    EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(names(), QStringList{"grass.png"});
    EXPECT_EQ(rows().item(0)->resourceId(), resourceId);
    EXPECT_EQ(library().overWriteSameNameMaterialList(), QStringList{storedName});
    ASSERT_EQ(runtime.count(), 1);
    EXPECT_EQ(runtime.at(0).at(0).toString(), storedName);
    ASSERT_EQ(buttons.count(), 1);
    // The first argument is the type, 0 here for Floor; the second is the list of overwritten
    // stored names.
    EXPECT_EQ(buttons.at(0).at(0).value<quint8>(), 0);
    EXPECT_EQ(buttons.at(0).at(1).toStringList(), QStringList{storedName});

    // Setting the type again, even the same one, forgets the overwritten names.
    library().changeMaterialType(MaterialManagerDialog::Floor);
    EXPECT_FALSE(library().hasOverWriteMaterial());
    EXPECT_EQ(names(), QStringList{"grass.png"});
}

TEST_F(TextureLibrary, AnOverwriteThatCannotCopyWarnsAndAnnouncesNothing)
{
    import({picture("grass.png", Qt::darkGreen)});
    const QString stored = storedFile(*rows().item(0));
    // With the stored file left owner read-only, copying the new picture over it fails.
    ASSERT_TRUE(QFile::setPermissions(stored, QFile::ReadOwner | QFile::ReadUser));
    QSignalSpy runtime(MessageHandler::getInstance(), &MessageHandler::refreshRuntimeTexture);
    QSignalSpy buttons(&library(), &MaterialManagerDialog::refreshSameNameTextureUi);

    m_Dialogs.answerQuestion(QMessageBox::Yes);
    import({picture("grass.png", Qt::red)});
    // Owner write access is given back right after the import.
    QFile::setPermissions(stored, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::darkGreen));
    EXPECT_FALSE(library().hasOverWriteMaterial());
    EXPECT_EQ(runtime.count() + buttons.count(), 0);
    EXPECT_EQ(names(), QStringList{"grass.png"});
}

TEST_F(TextureLibrary, ChoosingTheStoredFileItselfRefreshesWithoutCopying)
{
    import({picture("grass.png", Qt::darkGreen)});
    const ImageMaterialItem& row = *rows().item(0);
    const QString storedName = QString("%1.png").arg(row.resourceId());
    const QString stored = storedFile(row);
    // A record named as its stored file, as when the store's own file was imported.
    object(row.objectId()).SetProperty(RESOURCE_NODE_NAME, storedName.toStdString());
    library().changeMaterialType(MaterialManagerDialog::Wall);
    library().changeMaterialType(MaterialManagerDialog::Floor);
    QSignalSpy runtime(MessageHandler::getInstance(), &MessageHandler::refreshRuntimeTexture);

    m_Dialogs.answerQuestion(QMessageBox::Yes);
    import({stored});
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty());
    EXPECT_EQ(QImage(stored).pixelColor(0, 0), QColor(Qt::darkGreen));
    ASSERT_EQ(runtime.count(), 1);
    EXPECT_EQ(runtime.at(0).at(0).toString(), storedName);
}

TEST_F(TextureLibrary, AnOverwrittenSkyBoxFaceRefreshesTheWholeBoxThatListsIt)
{
    library().changeMaterialType(MaterialManagerDialog::SkyBox);
    import({picture("east.png"), picture("west.png"), picture("top.png")});
    QStringList faces;
    for (int row = 0; row < rows().rowCount(); ++row)
        faces << rows().item(row)->imagePath().section('/', -1);
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    // Entry 0 lists a file outside the library; entry 1 lists the first two faces.
    settings->beginWriteArray("Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox");
    settings->setArrayIndex(0);
    settings->setValue("skyboxMatrial", QStringList{"other.png"});
    settings->setArrayIndex(1);
    settings->setValue("skyboxMatrial", QStringList(faces.mid(0, 2)));
    settings->endArray();
    QSignalSpy runtime(MessageHandler::getInstance(), &MessageHandler::refreshRuntimeTexture);

    // Two Yes answers are queued, one for each same-name question.
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    m_Dialogs.answerQuestion(QMessageBox::Yes);
    import({picture("west.png", Qt::blue), picture("top.png", Qt::blue)});
    ASSERT_EQ(runtime.count(), 2);
    // Overwriting a face that entry 1 lists refreshes that entry's whole list, sent as the joined
    // names. The top face is in no entry, so it is refreshed on its own.
    EXPECT_EQ(runtime.at(0).at(0).toString(), faces.at(0) + faces.at(1));
    EXPECT_EQ(runtime.at(1).at(0).toString(), faces.at(2));
}

TEST_F(TextureLibrary, RecordsWhoseTextureIsGoneAreRemovedWhenTheTypeIsRead)
{
    import({picture("a.png"), picture("b.png"), picture("c.png")});
    const unsigned int goneRecord = rows().item(1)->objectId();
    // The texture of row 1 is destroyed, and switching away and back makes the library read the
    // Floor records again.
    ResourceManager::GetSingleton().DestoryResource(rows().item(1)->resourceId());
    library().changeMaterialType(MaterialManagerDialog::Wall);
    library().changeMaterialType(MaterialManagerDialog::Floor);
    EXPECT_EQ(names(), (QStringList{"a.png", "c.png"}));
    // The record whose texture is gone is removed from the engine, not only hidden.
    EXPECT_FALSE(engine().HaveObject(goneRecord));
}

TEST_F(TextureLibrary, DeletingTheSelectedRowDestroysItsRecordAndKeepsTheTexture)
{
    import({picture("a.png"), picture("b.png")});
    // Delete with no row selected does nothing.
    press("pDelMaterialBtn");
    EXPECT_EQ(rows().rowCount(), 2) << "nothing is selected";

    const ImageMaterialItem& second = *rows().item(1);
    const unsigned int record = second.objectId();
    const unsigned int resource = second.resourceId();
    select(1);
    press("pDelMaterialBtn");
    EXPECT_EQ(names(), QStringList{"a.png"});
    EXPECT_FALSE(engine().HaveObject(record));
    // Deleting a row removes its record but keeps its texture resource.
    EXPECT_TRUE(ResourceManager::GetSingleton().HaveResource(resource));
}

TEST_F(TextureLibrary, ADoubleClickPicksTheSelectedTextureAndAPressShowsItsSize)
{
    import({picture("a.png"), picture("b.png")});
    library().resize(320, 240);
    library().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library()));
    QWidget* viewport = view().viewport();
    const QPoint second = view().visualRect(rows().index(1)).center();
    QSignalSpy accepted(&library(), &QDialog::accepted);

    // A double click near the bottom-right corner, where no cell is, with nothing selected,
    // neither accepts nor picks.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(310, 230));
    EXPECT_EQ(accepted.count(), 0) << "nothing selected";
    EXPECT_TRUE(library().selImageAbsolutePathName().isEmpty());

    select(1);
    const QString path = rows().item(1)->imagePath();
    const QString before = QDir::currentPath();
    // The press reads the picture to show its size, and its relative path resolves only from the
    // program folder.
    QDir::setCurrent(programFolder());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, second);
    QDir::setCurrent(before);
    ASSERT_EQ(m_Dialogs.m_ToolTips.size(), 1);
    EXPECT_EQ(m_Dialogs.m_ToolTips.first(),
              QString("The image path is:%1 \n depth:32 \n width:8 \n height:8").arg(path));
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(accepted.count(), 1);
    // Double-clicking the selected cell accepts the dialog and picks its relative path and file
    // name.
    EXPECT_EQ(library().selImageAbsolutePathName(), path);
    EXPECT_EQ(library().selectMaterialIamgeName(), path.section('/', -1));
}

TEST_F(TextureLibrary, APanelRunsTheLibraryThroughTheSeamAndReadsThePickedPath)
{
    import({picture("a.png"), picture("b.png")});
    const QString path = rows().item(1)->imagePath();
    // The seam takes the queued answers in order: the first picks b.png; the second asks for a
    // name not in the library, so that run is rejected.
    m_Dialogs.answerDialog(ChooseTexture("b.png"));
    m_Dialogs.answerDialog(ChooseTexture("missing.png"));
    EXPECT_EQ(UserDialogs::current().execDialog(library()), QDialog::Accepted);
    EXPECT_EQ(library().selImageAbsolutePathName(), path);
    EXPECT_EQ(UserDialogs::current().execDialog(library()), QDialog::Rejected);
    EXPECT_EQ(m_Dialogs.m_DialogsRun.last(), "MaterialManagerDialog");
}

TEST_F(TextureLibrary, CellsShowTheTextureAboveItsName)
{
    import({picture("grass.png", Qt::darkGreen), picture("brick.png", Qt::darkRed),
            picture("a_rather_long_texture_name.png", Qt::darkBlue)});
    library().resize(420, 240);
    library().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library()));
    // The library's image paths are relative to the resource root, the editor's working folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(programFolder());
    select(1);
    const QImage frame = screenshot(library(), "texture-library");
    QDir::setCurrent(before);

    // Cell rectangles are in viewport coordinates; the offset maps them into the library's window,
    // where the screenshot was taken.
    const QPoint offset = view().viewport()->mapTo(&library(), QPoint(0, 0));
    const QRect cell = view().visualRect(rows().index(0)).translated(offset);
    EXPECT_EQ(cell.size(), QSize(120, 140));
    // The centre of each cell's picture area shows that texture's colour.
    EXPECT_EQ(frame.pixelColor(ImageMaterialDisplayDelegate::pictureArea(cell).center()), QColor(Qt::darkGreen));
    const QRect third = view().visualRect(rows().index(2)).translated(offset);
    EXPECT_EQ(frame.pixelColor(ImageMaterialDisplayDelegate::pictureArea(third).center()), QColor(Qt::darkBlue));
}

TEST(TextureLibraryCells, PictureAndNameAreasAndCutNames)
{
    // A 120 by 140 cell at (10, 20) gets a 110 square picture centred across, at x = 10 + (120 -
    // 110) / 2 = 15. The 30-high name area sits below it at y = 20 + 110 = 130.
    EXPECT_EQ(ImageMaterialDisplayDelegate::pictureArea(QRect(10, 20, 120, 140)), QRect(15, 20, 110, 110));
    EXPECT_EQ(ImageMaterialDisplayDelegate::nameArea(QRect(10, 20, 120, 140)), QRectF(10, 130, 110, 30));
    // Narrower than tall: the picture takes the whole width.
    EXPECT_EQ(ImageMaterialDisplayDelegate::pictureArea(QRect(0, 0, 60, 140)), QRect(0, 0, 60, 110));

    const QFontMetrics metrics(QFont("Sans", 10));
    // A name that fits is left as it is. A long one is cut and ends in "...", with what is left
    // under 115 pixels.
    EXPECT_EQ(ImageMaterialDisplayDelegate::elidedName("a.png", metrics, 120), "a.png");
    const QString cut = ImageMaterialDisplayDelegate::elidedName(QString(40, 'w') + ".png", metrics, 120);
    ASSERT_TRUE(cut.endsWith("..."));
    EXPECT_LT(metrics.horizontalAdvance(cut.chopped(3)), 115);
}

TEST(TextureLibraryRows, TextsAppendAtTheEndReplaceInsideAndIgnoreOtherColumns)
{
    ImageMaterialItem item;
    // After these calls the item holds "c" in column 0 and "b" in column 1. Columns 2 and -1 give
    // empty text.
    item.setText("a", 1);
    item.setText("a", 0);
    item.setText("b", 1);
    item.setText("c", 0);
    item.setText("x", 5);
    EXPECT_EQ(item.text(0), "c");
    EXPECT_EQ(item.text(1), "b");
    EXPECT_TRUE(item.text(2).isEmpty());
    EXPECT_TRUE(item.text(-1).isEmpty());
}

TEST(TextureLibraryRows, EveryChangeIsOneLayoutChangeAndTheColumnsFollowTheLongestRow)
{
    ImageMaterialModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Four changes: append, insert at 0, append two, and remove row 3. Each emits one
    // layoutChanged and no rowsInserted, leaving 1 + 1 + 2 - 1 = 3 rows.
    model.appendItem(7, "texture/png/1.png", "a.png", 1);
    auto* wide = new ImageMaterialItem();
    wide->setText("b.png", 0);
    wide->setText("note", 1);
    model.insertItem(0, wide);
    model.appenItems({new ImageMaterialItem(), new ImageMaterialItem()});
    model.removeItem(3);
    EXPECT_EQ(layout.count(), 4);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    // Two columns, because the longest row, the inserted one, has two texts.
    EXPECT_EQ(model.columnCount(), 2);
    // After the insert at 0, the appended item is row 1. Its name is its display text and its
    // image path its decoration; it has no tooltip.
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), "a.png");
    EXPECT_EQ(model.data(model.index(1), Qt::DecorationRole).toString(), "texture/png/1.png");
    EXPECT_FALSE(model.data(model.index(1), Qt::ToolTipRole).isValid());
    // An index past the last row gives an invalid value.
    EXPECT_FALSE(model.data(model.index(5), Qt::DisplayRole).isValid());
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace ns_zarn::test
