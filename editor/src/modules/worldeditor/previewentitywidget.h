// The small resource preview: one model, character, animation clip or 2D effect, turning slowly.
#pragma once

#include "abstracteditor.h"

#include <memory>

namespace ns_zarn {

struct PreviewEntityWidgetPrivate;

// Shows one resource in a render window of its own and keeps it turning while an
// animation clip or a 2D effect is shown. It follows the resource browser's choice
// on the bus and takes the thumbnails the browser asks for.
class PreviewEntityWidget : public AbstractEditor {
    Q_OBJECT

public:
    explicit PreviewEntityWidget(QWidget* parent);
    ~PreviewEntityWidget() override;

    QUuid editorUuid() const override;
    void initEditor() override;

    // Shows the model of a model's photo group (type 12); other calls do nothing.
    void changePreviewEntity(unsigned int nResGroupID, unsigned int nType);
    // Shows the mesh of that name in place of the shown object.
    void addEntity(const QString& name);
    // Adds the mesh of that name beside the shown object; the numbers are not used.
    void addEntity(const QString& name, int x, int y);
    bool previewCharacter(unsigned int resourceId);
    bool previewAnimationClip(unsigned int resourceId, const QString& clipName);
    // The 2D effect whose definition object is objectId, as type 11, 12 or 13.
    bool preview2DEffect(unsigned int objectId, unsigned int type);
    void clearPreview();
    void preveiwEntityEnableCartoonEffect(unsigned int nMaterialID);
    void takeResourcePicture(unsigned int modResId, unsigned int matResId);
    void stopTimer();
    void enablePreviewEntity(bool enable);

    // The shown graphics object, all bits set when none.
    unsigned int shownObject() const;
    bool isTurning() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Removes the shown object, if any.
    void removeShownObject();
    void startTurning();

    std::unique_ptr<PreviewEntityWidgetPrivate> m_pPrivate;
};

} // namespace ns_zarn
