// The small texture button that panels put wherever a material texture is chosen.
#pragma once

#include <QToolButton>

namespace ns_zarn {

// Holds a material type and the path of one picture (empty until one is chosen) and
// shows that picture, read at the icon's size (ShownPicture), as its icon. A right mouse press opens a
// menu with "Change Material Texture"; every other event stays ordinary, so a left
// click is a click for the owning panel. GUI thread only.
class MaterialEditToolButton : public QToolButton {
    Q_OBJECT

public:
    // The sections of the texture library, with the library's values.
    enum MaterialType {
        Floor = 0,
        Wall = 1,
        OutdoorTerrian = 2,
        Water = 3,
        TwoDimensionalEffect = 4,
        NormalMapping = 5,
        SkyBox = 6,
        ParticleColor = 7,
        ParticleMaterial = 8,
        Lensflare = 9,
        None = 10
    };
    Q_ENUM(MaterialType)

    explicit MaterialEditToolButton(QWidget* parent = nullptr);

    void setMaterialType(MaterialType type);
    MaterialType materialType() const { return m_MaterialType; }
    QString materialImagePath() const { return m_ImagePath; }
    // The part of the path after its last "/" (the whole path when it has none).
    QString materialImageName() const;
    // The part of the path before its last "/" (the whole path when it has none).
    QString materialImageFolder() const;
    // Replaces the path; the icon stays as it is.
    void setMaterialImagePath(const QString& path);

public Q_SLOTS:
    // Lets the designer choose a texture of the button's type in the texture library.
    void changeMaterialImage();
    // Reloads the icon when the library overwrote pictures of this type and name.
    void refreshIcon(quint8 nMaterialType, const QStringList& nameList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showImage();

    QString m_ImagePath;
    MaterialType m_MaterialType = None;
};

} // namespace ns_zarn
