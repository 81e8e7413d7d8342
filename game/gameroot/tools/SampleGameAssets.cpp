// SampleGameAssets <game folder>: writes the sample game's binary assets made by
// our own code: the bell sound and the meadow music (16-bit mono WAV), the
// splash picture (BMP) and the sky wrapped around the sky box (PNG).
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string file = "RIFF";
    PutLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2); // PCM
    PutLittleEndian(file, 1, 2); // mono
    PutLittleEndian(file, SAMPLE_RATE, 4);
    PutLittleEndian(file, SAMPLE_RATE * 2, 4);
    PutLittleEndian(file, 2, 2);
    PutLittleEndian(file, 16, 2);
    file += "data";
    PutLittleEndian(file, dataBytes, 4);
    for (int16_t sample : samples)
        PutLittleEndian(file, static_cast<uint16_t>(sample), 2);
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

// A struck note: a sine with its octave, dying away.
void AddNote(std::vector<int16_t>& samples, double start, double length, double frequency, double loudness)
{
    const size_t first = static_cast<size_t>(start * SAMPLE_RATE);
    const size_t count = static_cast<size_t>(length * SAMPLE_RATE);
    if (samples.size() < first + count)
        samples.resize(first + count, 0);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double envelope = std::exp(-4.0 * t / length) * std::min(1.0, t * 200.0);
        const double value =
            loudness * envelope * (std::sin(2 * PI * frequency * t) + 0.3 * std::sin(4 * PI * frequency * t));
        const double mixed = samples[first + i] + value * 32767.0;
        samples[first + i] = static_cast<int16_t>(std::max(-32767.0, std::min(32767.0, mixed)));
    }
}

std::vector<int16_t> Bell()
{
    std::vector<int16_t> samples;
    AddNote(samples, 0.0, 1.2, 880.0, 0.5);
    AddNote(samples, 0.0, 1.2, 1318.5, 0.2);
    return samples;
}

// Eight bars of a pentatonic tune over a soft bass, about eight seconds.
std::vector<int16_t> Meadow()
{
    const double tune[] = {523.3, 587.3, 659.3, 784.0, 659.3, 587.3, 523.3, 440.0,
                           523.3, 659.3, 784.0, 880.0, 784.0, 659.3, 587.3, 523.3};
    const double bass[] = {130.8, 110.0, 146.8, 98.0};
    std::vector<int16_t> samples;
    for (int i = 0; i < 16; ++i)
        AddNote(samples, i * 0.5, 0.6, tune[i], 0.25);
    for (int i = 0; i < 4; ++i)
        AddNote(samples, i * 2.0, 2.0, bass[i], 0.2);
    return samples;
}

bool WriteSplash(const std::string& path)
{
    QImage image(1024, 768, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0.0, QColor(120, 170, 220));
    sky.setColorAt(0.6, QColor(200, 225, 240));
    sky.setColorAt(0.61, QColor(90, 150, 70));
    sky.setColorAt(1.0, QColor(50, 100, 40));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QColor(30, 50, 40));
    QFont font = painter.font();
    font.setPixelSize(56);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Meadow walk\nloading..."));
    painter.end();
    return image.save(QString::fromStdString(path), "BMP");
}

// The sky, wrapped around the four sides of the sky box: deep blue above, pale at
// the horizon (the picture's middle row), hazy green below, with clouds a little
// above the horizon, where a walker looking ahead sees them.
bool WriteSky(const std::string& path)
{
    const int width = 1024;
    const int height = 256;
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, QColor(40, 90, 180));
    sky.setColorAt(0.5, QColor(200, 225, 245));
    sky.setColorAt(0.51, QColor(150, 180, 150));
    sky.setColorAt(1.0, QColor(70, 110, 60));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // Clouds at fixed places, so the picture is the same on every build; each
    // cloud is three puffs.
    const int clouds[][3] = {{60, 100, 50}, {260, 112, 36}, {430, 96, 44}, {640, 108, 56}, {860, 102, 40}};
    for (const auto& cloud : clouds) {
        const int x = cloud[0], y = cloud[1], size = cloud[2];
        painter.drawEllipse(QPoint(x, y), size, size / 3);
        painter.drawEllipse(QPoint(x + size / 2, y - size / 6), size / 2, size / 4);
        painter.drawEllipse(QPoint(x - size / 2, y + size / 12), size / 2, size / 5);
    }
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: SampleGameAssets <game folder>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/audio");
    std::filesystem::create_directories(folder + "/ui/logo");
    std::filesystem::create_directories(folder + "/texture");
    const bool written =
        WriteWav(folder + "/audio/4200.wav", Bell()) && WriteWav(folder + "/audio/4201.wav", Meadow()) &&
        WriteSplash(folder + "/ui/logo/Loading_Screen.bmp") && WriteSky(folder + "/texture/meadowsky.png");
    if (!written) {
        std::fprintf(stderr, "SampleGameAssets: cannot write the assets into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
