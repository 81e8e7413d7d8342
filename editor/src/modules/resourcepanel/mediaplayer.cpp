// The audio preview window.
#include "mediaplayer.h"

#include "ui_mediaplayer.h"

#include <QCloseEvent>
#include <QTime>
#include <QUrl>

namespace ns_zarn {

// The widget owns the player, whose signals drive the slider, the time display and the button
// label, while the slider's signals feed back into seeking.
MediaPlayer::MediaPlayer(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui::MediaPlayer>()), player(std::make_unique<QMediaPlayer>())
{
    m_pUi->setupUi(this);
    m_pUi->slider->setTracking(true);
    connect(m_pUi->slider, &QSlider::sliderReleased, this, &MediaPlayer::sliderReleased);
    connect(m_pUi->slider, &QSlider::sliderPressed, this, &MediaPlayer::sliderPressed);
    connect(m_pUi->slider, &QSlider::sliderMoved, this, &MediaPlayer::sliderMoved);
    connect(player.get(), &QMediaPlayer::positionChanged, this, &MediaPlayer::positionChanged);
    connect(player.get(), &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    connect(player.get(), &QMediaPlayer::stateChanged, this, &MediaPlayer::stateChanged);
}

MediaPlayer::~MediaPlayer() = default;

QString MediaPlayer::timeText(qint64 milliseconds)
{
    // The count is clamped before the int cast, so a very long count cannot overflow the int.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(qMin<qint64>(milliseconds, 86400000)))
        .toString(QStringLiteral("hh:mm:ss"));
}

void MediaPlayer::playMedia(const QString& filePath)
{
    player->setMedia(QUrl::fromLocalFile(filePath));
    player->play();
}

QMediaPlayer* MediaPlayer::mediaPlayer() const
{
    return player.get();
}

void MediaPlayer::on_btnPlay_clicked()
{
    if (player->state() == QMediaPlayer::PlayingState)
        player->pause();
    else
        player->play();
}

void MediaPlayer::durationChanged(qint64 nDuration)
{
    // The slider runs in milliseconds, from 0 to the media's duration.
    m_pUi->slider->setMaximum(static_cast<int>(nDuration));
    // The length is appended to the current title, so a title of "theme" becomes "theme 00:03:25"
    // for a 205-second file.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + timeText(nDuration));
}

void MediaPlayer::positionChanged(qint64 nPos)
{
    // While the slider is held, playback updates leave both the slider and the display alone, so
    // they do not overwrite the drag.
    if (isSliderPressed)
        return;
    m_pUi->lcdNumber->display(timeText(nPos));
    m_pUi->slider->setValue(static_cast<int>(nPos));
}

void MediaPlayer::stateChanged(QMediaPlayer::State state)
{
    m_pUi->btnPlay->setText(state == QMediaPlayer::PlayingState ? tr("Pause") : tr("Play"));
}

void MediaPlayer::sliderReleased()
{
    isSliderPressed = false;
    // A release restarts playback when it is paused or stopped, and then seeks to the released
    // position.
    if (player->state() != QMediaPlayer::PlayingState)
        player->play();
    player->setPosition(m_pUi->slider->value());
}

void MediaPlayer::sliderPressed()
{
    isSliderPressed = true;
}

void MediaPlayer::sliderMoved(int value)
{
    // During a drag only the display follows the handle; the seek waits for the release.
    m_pUi->lcdNumber->display(timeText(value));
}

void MediaPlayer::closeEvent(QCloseEvent* event)
{
    // Closing only pauses playback, so the media stays loaded for the next show.
    if (player->state() == QMediaPlayer::PlayingState)
        player->pause();
    QWidget::closeEvent(event);
}

} // namespace ns_zarn
