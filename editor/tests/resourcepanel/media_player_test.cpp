// The audio preview window, driven through its slots as the media player would drive it.
#include "resourcepanel/mediaplayer.h"

#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// 205000 ms is 205 s, or 3 min 25 s: "00:03:25". The slider's range becomes 0 to the duration in
// milliseconds.
TEST(MediaPlayerWindow, TheDurationAndPositionShowAsClockTimes)
{
    MediaPlayer window;
    window.setWindowTitle("shot");
    window.durationChanged(205000);
    EXPECT_EQ(window.windowTitle(), "shot 00:03:25");
    auto* slider = window.findChild<QSlider*>("slider");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 205000);
    window.durationChanged(205000);
    EXPECT_EQ(window.windowTitle(), "shot 00:03:25 00:03:25") << "each report appends";

    window.positionChanged(61000);
    EXPECT_EQ(slider->value(), 61000);

    struct Case {
        qint64 milliseconds;
        QString text;
    };
    // Milliseconds are cut down to whole seconds: 3599999 gives 00:59:59. A full day (86400000)
    // and anything beyond give empty text.
    for (const Case& c : {Case{0, "00:00:00"}, Case{3599999, "00:59:59"}, Case{86399000, "23:59:59"},
                          Case{86400000, ""}, Case{90000000, ""}})
        EXPECT_EQ(MediaPlayer::timeText(c.milliseconds), c.text) << c.milliseconds;
}

TEST(MediaPlayerWindow, DraggingTheSliderHoldsBackPositionsAndTheButtonFollowsTheState)
{
    MediaPlayer window;
    auto* slider = window.findChild<QSlider*>("slider");
    window.durationChanged(100000);
    // From sliderPressed on, position reports are ignored, so the slider stays at its minimum, 0.
    // The sliderMoved call does not set the value either.
    window.sliderPressed();
    window.sliderMoved(40000);
    window.positionChanged(5000);
    EXPECT_EQ(slider->value(), 0) << "positions during the drag leave the slider alone";
    auto* button = window.findChild<QPushButton*>("btnPlay");
    // The button reads "Pause" only in the playing state; paused and stopped both show "Play".
    window.stateChanged(QMediaPlayer::PlayingState);
    EXPECT_EQ(button->text(), "Pause");
    window.stateChanged(QMediaPlayer::PausedState);
    EXPECT_EQ(button->text(), "Play");
    window.stateChanged(QMediaPlayer::StoppedState);
    EXPECT_EQ(button->text(), "Play");
}

} // namespace
} // namespace ns_zarn::test
