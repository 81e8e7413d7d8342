// The 2D effect preview: which effect it shows, how each change from the bus reaches the effect, clearing.
#include "HarbourProject.h"

#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "DesignRecordIds.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/effectsystempreviewwidget.h"

#include <QSignalSpy>

#include <functional>

namespace ns_zarn::test {
namespace {

// A texture of the sample's resource root, 64 x 64.
const QString WALL_TEXTURE = QStringLiteral("wall_small1.png");

// Each test gets a new preview widget and a fresh 2D effect resource named "Flash".
class EffectPreview : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        // The preview has no parent, so the unique_ptr is its only owner.
        m_Preview = std::make_unique<EffectSystemPreviewWidget>(nullptr);
        m_Preview->resize(320, 240);
        // Create2DEffect returns the new resource's id, and design::NONE means it failed.
        m_Resource = graphics().Create2DEffect("Flash");
        ASSERT_NE(m_Resource, design::NONE);
    }
    void TearDown() override
    {
        // The preview is destroyed before the base teardown.
        m_Preview.reset();
        HarbourProject::TearDown();
    }

    // The effect the preview shows after the bus asked for one of the kind.
    unsigned int Show(unsigned int kind)
    {
        // The preview answers within the emission, so effectObjectId read right afterwards already
        // reflects the request.
        Q_EMIT MessageHandler::getInstance()->add2DEffectByType(m_Resource, kind, QStringLiteral("Flash"));
        return m_Preview->effectObjectId();
    }
    template <typename Effect>
    Effect* Shown() const
    {
        // Gives nullptr when nothing is shown or when the shown effect is of another type.
        return dynamic_cast<Effect*>(graphics().GetGraphicsObject(m_Preview->effectObjectId()));
    }

    std::unique_ptr<EffectSystemPreviewWidget> m_Preview;
    unsigned int m_Resource = design::NONE;
};

TEST_F(EffectPreview, EachKindShowsItsShapeWithTheNewEffectSizes)
{
    // firstSize is the cylinder's radius or the board's or billboard's width; secondSize is
    // checked only as the cylinder's height.
    struct Case {
        unsigned int kind;
        float firstSize;
        float secondSize;
    };
    // A new cylinder has radius 0.5 and height 1.0, and a new board or billboard has width 1.0.
    for (const Case& c : {Case{OBJECT_TYPE_CYLINDER_EFFECT, 0.5f, 1.0f}, Case{OBJECT_TYPE_BOARD_EFFECT, 1.0f, 1.0f},
                          Case{OBJECT_TYPE_BILLBOARD_EFFECT, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.kind);
        // A new spy in each iteration lets each case expect exactly one answer.
        QSignalSpy shown(m_Preview.get(), &EffectSystemPreviewWidget::currentEffectSystemID);
        const unsigned int id = Show(c.kind);
        ASSERT_NE(id, design::NONE);
        ASSERT_EQ(shown.count(), 1) << "answered before the emission returns";
        EXPECT_EQ(shown[0][0].toUInt(), id);
        GraphicsObject* object = graphics().GetGraphicsObject(id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetType(), ENUM_OBJECT_TYPE(c.kind));
        // Which size getters to check is chosen by the effect's dynamic type.
        if (auto* cylinder = dynamic_cast<CylinderEffect*>(object)) {
            EXPECT_FLOAT_EQ(cylinder->GetRadius(), c.firstSize);
            EXPECT_FLOAT_EQ(cylinder->GetHeight(), c.secondSize);
        } else if (auto* board = dynamic_cast<BoardEffect*>(object)) {
            EXPECT_FLOAT_EQ(board->GetWidth(), c.firstSize);
        } else {
            EXPECT_FLOAT_EQ(dynamic_cast<BillboardEffect*>(object)->GetWidth(), c.firstSize);
        }
        // The repaint timer runs while an effect is shown.
        EXPECT_TRUE(m_Preview->isRepainting());
        // Clearing at the end of each case removes the effect, so the next case starts from an
        // empty preview.
        Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
        EXPECT_EQ(graphics().GetGraphicsObject(id), nullptr);
    }
}

TEST_F(EffectPreview, AnUnknownKindAddsNothingAndAnswersThePreviousId)
{
    QSignalSpy shown(m_Preview.get(), &EffectSystemPreviewWidget::currentEffectSystemID);
    // Kind 14 is none of the three effect kinds. With nothing shown, the answer is design::NONE,
    // yet repainting has still started.
    Show(14);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].toUInt(), design::NONE);
    EXPECT_TRUE(m_Preview->isRepainting());

    // Once a board is shown, an unknown kind leaves it in place and answers the board's id again.
    const unsigned int board = Show(OBJECT_TYPE_BOARD_EFFECT);
    EXPECT_EQ(Show(14), board);
    EXPECT_EQ(shown.last()[0].toUInt(), board);
}

TEST_F(EffectPreview, ChangesReachTheShownEffectAndStopItsAnimation)
{
    Show(OBJECT_TYPE_BOARD_EFFECT);
    auto* effect = Shown<BoardEffect>();
    ASSERT_NE(effect, nullptr);
    MessageHandler* bus = MessageHandler::getInstance();
    // The texture is set first so that pixel values can be turned into fractions of its 64 x 64
    // size. For example, an offset of 16, 32 becomes 16 / 64 = 0.25 and 32 / 64 = 0.5.
    Q_EMIT bus->set2DEffectTexture(WALL_TEXTURE);
    // A reference to the animation controller of the effect shown throughout the loop.
    GraphicsAnimationController& animation = effect->GetAnimationController();
    // Each change has a label for the trace, the emission that sends it and the check of its
    // effect.
    struct Change {
        const char* what;
        std::function<void()> send;
        std::function<void()> check;
    };
    const std::vector<Change> changes = {
        // Offsets and extents come in pixels of the 64 x 64 texture.
        {"offset", [&] { Q_EMIT bus->setEffectOffsetValue(16.0f, 32.0f); },
         [&] {
             float u = 0, v = 0;
             effect->GetTextureOffset(u, v);
             EXPECT_FLOAT_EQ(u, 0.25f);
             EXPECT_FLOAT_EQ(v, 0.5f);
         }},
        {"extent", [&] { Q_EMIT bus->setEffectExtentValue(32.0f, 48.0f); },
         [&] {
             float u = 0, v = 0;
             effect->GetTextureExtent(u, v);
             EXPECT_FLOAT_EQ(u, 0.5f);
             EXPECT_FLOAT_EQ(v, 0.75f);
         }},
        {"sub-images", [&] { Q_EMIT bus->setEffectSubImageValue(16, 32, 4, 2, 6); },
         [&] {
             uint32_t spec[5] = {};
             effect->GetSubImageSpecification(spec[0], spec[1], spec[2], spec[3], spec[4]);
             EXPECT_EQ(std::vector<uint32_t>(spec, spec + 5), (std::vector<uint32_t>{16, 32, 4, 2, 6}));
         }},
        {"time", [&] { Q_EMIT bus->setEffectTimeValue(2.5f); },
         [&] { EXPECT_FLOAT_EQ(effect->GetEffectTime(), 2.5f); }},
        {"board size", [&] { Q_EMIT bus->setBoardEffectValue(3.0f, 2.0f); },
         [&] {
             EXPECT_FLOAT_EQ(effect->GetWidth(), 3.0f);
             EXPECT_FLOAT_EQ(effect->GetHeight(), 2.0f);
         }},
        {"a cylinder size leaves the board alone", [&] { Q_EMIT bus->setCylinderEffectValue(7.0f, 8.0f); },
         [&] { EXPECT_FLOAT_EQ(effect->GetWidth(), 3.0f); }},
        {"a billboard size leaves the board alone", [&] { Q_EMIT bus->setBillBoardEffectValue(7.0f, 8.0f); },
         [&] { EXPECT_FLOAT_EQ(effect->GetHeight(), 2.0f); }},
    };
    // The animation is restarted before every change, so each change is shown on its own to stop
    // playback.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_TRUE(animation.PlayAnimation("Flash", true));
        change.send();
        change.check();
        EXPECT_FALSE(animation.IsPlaying("Flash"));
    }
}

TEST_F(EffectPreview, PixelsWithoutATextureSizeLeaveTheRegionAsItIs)
{
    Show(OBJECT_TYPE_BOARD_EFFECT);
    auto* effect = Shown<BoardEffect>();
    ASSERT_NE(effect, nullptr);
    // With no texture, nothing gives a pixel size to divide by. Offset stays at 0, 0 and extent at
    // 1, 1, rather than taking the raw 32 and 48.
    Q_EMIT MessageHandler::getInstance()->setEffectOffsetValue(16.0f, 32.0f);
    Q_EMIT MessageHandler::getInstance()->setEffectExtentValue(32.0f, 48.0f);
    float u = -1, v = -1;
    effect->GetTextureOffset(u, v);
    EXPECT_FLOAT_EQ(u, 0.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    effect->GetTextureExtent(u, v);
    EXPECT_FLOAT_EQ(u, 1.0f) << "the whole texture, not 32 textures across";
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(EffectPreview, ATextureChangeReportsTheTextureSizeOnce)
{
    Show(OBJECT_TYPE_BILLBOARD_EFFECT);
    QSignalSpy resolution(m_Preview.get(), &EffectSystemPreviewWidget::set2DEffectTextureResolution);
    // Setting the texture reports its 64 x 64 size once and stores its file name on the shown
    // effect.
    Q_EMIT MessageHandler::getInstance()->set2DEffectTexture(WALL_TEXTURE);
    ASSERT_EQ(resolution.count(), 1);
    EXPECT_EQ(resolution[0][0].toUInt(), 64u);
    EXPECT_EQ(resolution[0][1].toUInt(), 64u);
    EXPECT_EQ(Shown<GraphicsEffect>()->GetTexture(nullptr, nullptr), WALL_TEXTURE.toStdString());

    // After clearing, no effect is shown, so a texture change reports no size.
    Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
    Q_EMIT MessageHandler::getInstance()->set2DEffectTexture(WALL_TEXTURE);
    EXPECT_EQ(resolution.count(), 1) << "nothing shown, nothing reported";
}

TEST_F(EffectPreview, ClearingRemovesTheEffectAndStopsRepainting)
{
    // Clearing an empty preview only stops the timer.
    Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
    EXPECT_FALSE(m_Preview->isRepainting()) << "clearing an empty preview only stops the timer";

    const unsigned int id = Show(OBJECT_TYPE_CYLINDER_EFFECT);
    Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
    EXPECT_EQ(m_Preview->effectObjectId(), design::NONE);
    EXPECT_EQ(graphics().GetGraphicsObject(id), nullptr);
    EXPECT_FALSE(m_Preview->isRepainting());
    // A successful removal shows no tooltip.
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
}

TEST_F(EffectPreview, AFailedRemovalKeepsTheEffectAndSaysSo)
{
    const unsigned int id = Show(OBJECT_TYPE_BOARD_EFFECT);
    // The effect is removed outside the preview, so the preview's own removal fails. It then shows
    // the tooltip, keeps the id and goes on repainting.
    ASSERT_TRUE(graphics().RemoveObject(id));
    Q_EMIT MessageHandler::getInstance()->clear2DEffectPreviewWidget();
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{QStringLiteral("Remove Effect Object Failed..")});
    EXPECT_EQ(m_Preview->effectObjectId(), id);
    EXPECT_TRUE(m_Preview->isRepainting());
}

} // namespace
} // namespace ns_zarn::test
