// The environment editors: kinds of the world editor that the factory makes and that add nothing of their own.
#pragma once

#include "worldeditor.h"

namespace ns_zarn {

// The common base of the environment kinds: it answers that sky box and time
// environment can be set, and its setters do nothing.
class EnvironmentGeneralEditor : public WorldEditor {
    Q_OBJECT

public:
    explicit EnvironmentGeneralEditor(QWidget* parent);

    virtual bool canBeSetSkyBox() const { return m_bCanSetSkyBox; }
    virtual void setSkyBox(const QString&) {}
    virtual bool canBeSetTimeEnvironment() const { return m_bCanSetTimeEnvironment; }
    virtual void setTimeEnvironment(const QString&) {}
    virtual void setEnvironmentTemplate(const QString&) {}

private:
    bool m_bCanSetSkyBox = true;
    bool m_bCanSetTimeEnvironment = true;
};

class MediumEnvironmentEditor : public EnvironmentGeneralEditor {
    Q_OBJECT

public:
    explicit MediumEnvironmentEditor(QWidget* parent) : EnvironmentGeneralEditor(parent) {}
    QUuid editorUuid() const override;
};

class LargerEnvironmentEditor : public EnvironmentGeneralEditor {
    Q_OBJECT

public:
    explicit LargerEnvironmentEditor(QWidget* parent) : EnvironmentGeneralEditor(parent) {}
    QUuid editorUuid() const override { return QUuid(); }
};

class FightingEnvironmentEditor : public EnvironmentGeneralEditor {
    Q_OBJECT

public:
    explicit FightingEnvironmentEditor(QWidget* parent) : EnvironmentGeneralEditor(parent) {}
    QUuid editorUuid() const override { return QUuid(); }
};

} // namespace ns_zarn
