// The particle system edit dialog's live view: one particle template shown as a particle system, edited as it runs.
#pragma once

#include "abstracteditor.h"

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

namespace ns_zarn {

class Material;
class ParticleSystem;
struct ParticleSystemPreviewWidgetPrivate;

// Shows one particle template of the graphics library and applies every edit of the
// dialog to it at once: the dialog calls the loading operation and the getters
// directly, every edit arrives as a bus signal (direct connections, so an edit is
// applied when its emission returns). Emitters are known by name, affectors by type
// (one per type). Choosing a default material makes it a material resource of the
// project on first use. Repaints every 33 ms while a system is shown. Failures are
// told as tool tips at the view. GUI thread only.
class ParticleSystemPreviewWidget : public AbstractEditor {
    Q_OBJECT

public:
    explicit ParticleSystemPreviewWidget(QWidget* parent);
    // Leaves the shown object to the graphics root.
    ~ParticleSystemPreviewWidget() override;

    QUuid editorUuid() const override;
    void initEditor() override;

    // Shows the template (loaded unless it was the last one loaded) and learns its
    // emitters and affectors. The tables are not emptied first: clear before loading
    // another template.
    void addParticleSystemPreview(unsigned int nParticleResID);
    void addEmitterComplete(const QString& sEmitterName, const QString& sEmitterType);
    void addAffectorComplete(const QString& sAffectorType);
    void removeEmitterComplete(const QString& sEmitterName);
    void removeAffectorComplete(const QString& sAffectorType);
    void setParticleBasicParameter(const QString& sPropertyName, const QString& sPropertyValue);
    void setParticleEmitterParameter(const QString& sEmitterName, const QString& sPropertyName,
                                     const QString& sPropertyValue);
    void setParticleAffectorParameter(const QString& sAffectorType, const QString& sPropertyName,
                                      const QString& sPropertyValue);
    void setTexture(const QString& sTexture);
    void restoreParticleBasicParameter();
    void restoreParticleEmitterParameter(const QString& sEmitterName);
    void restoreParticleAffectorParameter(const QString& sAffectorType);
    // Writes the shown system into the template, then has every other system of that
    // template take it up.
    void saveCurrentParticleTemplate(unsigned int nParticleResID);
    void clearParticlePreviewWidget();
    void deleteCurrentParticleTemplate(unsigned int nParticleResID);

    // Affector types in name order; empty when nothing is shown.
    QList<QString> currentParticleAffectorNames() const;
    // Emitter ids in the order of their names.
    QList<unsigned int> getCurrentParticleEmitterIDList() const;
    // All bits set for a type or name the tables lack.
    unsigned int getAffectorTypeID(const QString& sType) const;
    unsigned int getEmitterIDByName(const QString& sName) const;
    QString getEmitterName(unsigned int nId) const;
    QString getEmitterType(unsigned int nId) const;
    // Leave the value untouched while nothing is shown; a failed read clears it.
    void getEmitterParameter(unsigned int nId, const QString& sProperty, QString& sValue) const;
    // The first nCount numbers of the value (as its text reads); missing ones are 0,
    // all are 0 when the read fails or nothing is shown.
    void getEmitterNumbers(unsigned int nId, const char* sProperty, float* pNumbers, int nCount) const;
    void getAffectorParameter(const QString& sType, const QString& sProperty, QString& sValue) const;
    void getParticleSystemParameter(const QString& sProperty, QString& sValue) const;
    // The shown graphics object, all bits set when none.
    unsigned int particleEntityID() const;
    // The template last loaded (kept when the view is cleared).
    unsigned int templateResourceID() const;
    bool isRepainting() const;

protected:
    void startTimerUpdatePreview();

private:
    void connectMessage();
    // The shown object taken again as a particle system; null when none is shown.
    ParticleSystem* retakeShownSystem();
    // Takes the id of the name out of the table while a system is shown; false when
    // nothing is shown or the table lacks the name.
    bool takeShownPart(QMap<QString, unsigned int>& table, const QString& sName, unsigned int& nId);
    // The material of that name, made with the settings of the default material it
    // stands for when the project has none; reloaded otherwise.
    void prepareMaterial(const QString& sMaterialName, const QString& sValue, bool bMayCreate);
    // Writes the material's file; one that could not be written is told, and the
    // material stays in the editor as unsaved work (MaterialSaving).
    void writeMaterial(Material& material, const QString& sMaterialName);
    // Removes the shown object; false (told with the text) when the root refuses.
    bool removeShownObject(const char* sFailure);
    // Forgets the shown system and stops repainting.
    void forgetShownSystem();
    // A tool tip at the preview, and a warning in the log.
    void showFailure(const QString& sText);

    std::unique_ptr<ParticleSystemPreviewWidgetPrivate> m_pPrivate;
};

} // namespace ns_zarn
