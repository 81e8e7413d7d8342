// A small window that plays an audio resource with a seek slider, a time display and Play/Pause.
#pragma once

#include <QMediaPlayer>
#include <QWidget>

#include <memory>

namespace Ui {
class MediaPlayer;
}

namespace ns_zarn {

class MediaPlayer : public QWidget {
    Q_OBJECT

public:
    explicit MediaPlayer(QWidget* parent = nullptr);
    ~MediaPlayer() override;

    // Replaces the media with the local file and plays it.
    void playMedia(const QString& filePath);
    QMediaPlayer* mediaPlayer() const;
    // "hh:mm:ss" of a millisecond count; empty from 24 hours on.
    static QString timeText(qint64 milliseconds);

public Q_SLOTS:
    void on_btnPlay_clicked();
    void durationChanged(qint64 nDuration);
    void positionChanged(qint64 nPos);
    void stateChanged(QMediaPlayer::State state);
    void sliderReleased();
    void sliderPressed();
    void sliderMoved(int value);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::MediaPlayer> m_pUi;
    std::unique_ptr<QMediaPlayer> player;
    bool isSliderPressed = false;
};

} // namespace ns_zarn
